#!/bin/sh
# kill.sh PROGRAM KILLER DAMAGE DATA ROUNDS: kill during save. Every round
# starts from one save folder (a game in progress, both score tables, the
# settings), continues the game with a different random player and quits, so
# that every save file is written again. The same run, deterministic on its
# virtual clock, is played once to the end for the new files and once killed
# (SIGKILL) a random 0-400 ms (mostly early) after it started writing. Afterwards every save
# file must be byte for byte the old one or the new one (never a mix, never
# a stub), and the game must start from what is left, continue and quit
# cleanly. Rounds run four at a time; a failing round prints how to replay it:
#   kill.sh PROGRAM KILLER DAMAGE DATA round SEED DELAY_US
program="$1"; killer="$2"; damage="$3"; data="$4"; shift 4

round() {  # round SEED DELAY_US: prints "SEED DELAY outcome new-files: verdict"
  seed="$1"; delay="$2"
  work=$(mktemp -d) || exit 1
  trap 'rm -rf "$work"' EXIT
  printf 'wait 4500\nframes 60\nclick 545 425\nframes 60\nrandom 200 %s\nquit\n' "$seed" > "$work/script"
  cp -r "$base" "$work/new" && cp -r "$base" "$work/killed"
  "$program" --headless --script "$work/script" --data "$data" --save-dir "$work/new" > /dev/null 2>&1 || {
    echo "$seed $delay - -: the run without a kill failed"; exit 0; }
  outcome=$("$killer" "$work/killed" "$delay" "$program" --headless --script "$work/script" --data "$data" \
    --save-dir "$work/killed" 2>/dev/null | tail -1 | tr ' ' '_')
  verdict=ok; new=0
  for file in 000000 001000 001001 001002 001003 005000 005001; do
    left="$work/killed/$file.bin"
    if [ ! -e "$left" ]; then
      [ -e "$base/$file.bin" ] && verdict="$file.bin is gone"
      continue
    fi
    if cmp -s "$left" "$work/new/$file.bin"; then
      cmp -s "$left" "$base/$file.bin" || new=$((new + 1))
    elif ! cmp -s "$left" "$base/$file.bin"; then
      verdict="$file.bin is neither the old nor the new file ($(wc -c < "$left") bytes)"
    fi
  done
  # The game starts from what the kill left, continues and quits cleanly.
  printf 'wait 4500\nframes 60\nclick 545 425\nframes 60\nrandom 100 %s\nquit\n' "$seed" > "$work/again"
  "$program" --headless --script "$work/again" --data "$data" --save-dir "$work/killed" --frame-limit 1000 \
    > /dev/null 2>&1 || verdict="$verdict; the next start failed"
  echo "$seed $delay $outcome $new: $verdict"
}

prepare() {
  base="$1"
  printf 'wait 4500\nframes 60\nclick 437 180\nframes 80\nclick 692 336\nframes 40\nclick 345 76\nframes 40\nquit\n' \
    > "$base.script"
  "$program" --headless --script "$base.script" --data "$data" --save-dir "$base" > /dev/null &&
    "$damage" scores "$base" && [ -f "$base/001003.bin" ]
}

case "$1" in
  one) shift; round "$@"; exit ;;
  round)
    shift
    top=$(mktemp -d) && prepare "$top/save" || exit 1
    base="$top/save" round "$@"
    rm -rf "$top"
    exit ;;
esac

rounds="$1"
top=$(mktemp -d) || exit 1
trap 'rm -rf "$top"' EXIT
prepare "$top/save" || { echo "kill: cannot prepare the save folder" >&2; exit 1; }
awk -v n="$rounds" 'BEGIN { srand(n); for (i = 1; i <= n; i++) { r = rand(); print i, int(r * r * 400000) } }' > "$top/plan"
started=$(date +%s)
export program killer damage data
base="$top/save" xargs -P 4 -L 1 sh "$0" "$program" "$killer" "$damage" "$data" one < "$top/plan" > "$top/results"
echo "kill: $rounds rounds in $(($(date +%s) - started)) s"
awk '{ outcome[$3]++; if ($3 == "killed") mixed[$4 + 0]++ }
  END { for (o in outcome) print "  " o ": " outcome[o]
        for (k = 0; k <= 7; k++) if (k in mixed) print "  killed with " k " of 7 files new: " mixed[k] }' "$top/results"
failed=$(grep -v ': ok$' "$top/results")
[ "$(wc -l < "$top/results")" -eq "$rounds" ] || failed="$failed
some rounds gave no verdict"
if [ -n "$failed" ]; then
  echo "$failed" | head -40 >&2
  echo "replay one with: sh $0 $program $killer $damage $data round SEED DELAY_US" >&2
  exit 1
fi
exit 0
