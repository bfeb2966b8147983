#!/bin/sh
# damage.sh PROGRAM DAMAGE DATA GAME_SEEDS OTHER_SEEDS: every file the game
# reads, damaged in four ways (cut short, random bytes, one to four flipped
# bytes, empty), one trial per damaged copy. A trial starts the headless game
# on a save folder holding a game in progress, both score tables and the
# settings, presses CONTINUE, plays 300 random frames and quits. It passes when
# the run ends normally (no crash, no frame over a second), every save file
# left behind has its full size, and where the game gives its alert and stops,
# it has changed no save file. The four files of the game in progress get
# GAME_SEEDS trials per way of damage, every other file OTHER_SEEDS; a count N
# means seeds 1 to N, a range FIRST-LAST those seeds only (so the long run can
# leave out the seeds the short one has played; the empty file, which has no
# seed, belongs to the run that starts at seed 1). Effects
# and music are also fed to the windowed program on SDL's dummy drivers,
# whose sound library reads them for real. Trials run four at a time.
#
# A failed trial prints the line that replays it:
#   damage.sh PROGRAM DAMAGE DATA trial FILE KIND SEED
program="$1"; damage="$2"; data=$(cd "$3" && pwd); shift 3
alert="Some files corrupted! Please reinstall!"

trial() {  # trial FILE KIND SEED [windowed]: one damaged run; prints "ok" or why not
  file="$1"; kind="$2"; seed="$3"
  work=$(mktemp -d) || exit 1
  trap 'rm -rf "$work"' EXIT
  cp -r "$base" "$work/save" && cp -r "$base" "$work/before"
  case "$file" in
    save/*) target="$work/$file" ;;
    *) cp -rs "$data" "$work/data" && rm "$work/data/$file" && target="$work/data/$file" ;;
  esac
  source="$data/$file"; [ "${file%%/*}" = save ] && source="$base/${file#save/}"
  "$damage" "$kind" "$seed" "$source" "$target" || { echo "$file $kind $seed: cannot damage"; exit 1; }
  [ "${file%%/*}" = save ] && cp "$target" "$work/before/${file#save/}"
  dataDir="$data"; [ -d "$work/data" ] && dataDir="$work/data"
  if [ "$4" = windowed ]; then
    SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 60 "$program" --data "$dataDir" --save-dir "$work/save" \
      --smoke-test 1500 > "$work/out" 2> "$work/err"
  else
    printf 'wait 4500\nframes 60\nclick 545 425\nframes 60\ndump\nrandom 300 %s\nquit\n' "$seed" > "$work/script"
    timeout 120 "$program" --headless --script "$work/script" --data "$dataDir" --save-dir "$work/save" \
      --frame-limit 1000 > "$work/out" 2> "$work/err"
  fi
  status=$?
  verdict=ok
  if [ $status -ne 0 ]; then
    verdict="exit code $status: $(tail -c 300 "$work/err" | tr '\n' ' ')"
  elif grep -q "$alert" "$work/err"; then
    case "$file" in save/*) verdict="the alert for a damaged save file" ;; esac
    diff -r "$work/before" "$work/save" > /dev/null || verdict="saves changed after the alert"
  fi
  for entry in 000000:180 001000:1052 001001:157 001002:624 001003:624 005000:344 005001:344; do
    saved="$work/save/${entry%:*}.bin"
    [ -f "$saved" ] || continue
    [ "$saved" -ef "$target" ] && diff -q "$saved" "$work/before/${entry%:*}.bin" > /dev/null && continue
    [ "$(wc -c < "$saved")" -eq "${entry#*:}" ] || verdict="$saved left with $(wc -c < "$saved") bytes"
  done
  echo "$file $kind $seed ${4:-headless}: $verdict"
}

prepare() {  # the save folder every trial starts from
  base="$1"
  printf 'wait 4500\nframes 60\nclick 437 180\nframes 80\nclick 692 336\nframes 40\nclick 345 76\nframes 40\nquit\n' \
    > "$base.script"
  "$program" --headless --script "$base.script" --data "$data" --save-dir "$base" > /dev/null || return 1
  "$damage" scores "$base" || return 1
  [ -f "$base/001000.bin" ] && [ -f "$base/005001.bin" ]
}

if [ "$1" = trial ]; then
  shift
  top=$(mktemp -d) && trap 'rm -rf "$top"' EXIT && prepare "$top/save" || exit 1
  trial "$@" | tee "$top/verdict"
  grep -q ': ok$' "$top/verdict"
  exit
fi
if [ "$1" = one ]; then  # one FILE KIND SEED [windowed], with $base set by the caller
  shift
  trial "$@"
  exit
fi

seeds() {  # seeds KIND COUNT|FIRST-LAST: the seeds of one way of damage
  case "$2" in
    *-*) first=${2%-*}; last=${2#*-} ;;
    *) first=1; last=$2 ;;
  esac
  if [ "$1" = empty ]; then
    [ "$first" -eq 1 ] && echo 1
  else
    seq "$first" "$last"
  fi
}

gameSeeds="$1"; otherSeeds="$2"
top=$(mktemp -d) || exit 1
trap 'rm -rf "$top"' EXIT
prepare "$top/save" || { echo "damage: cannot prepare the save folder" >&2; exit 1; }
{
  for kind in cut random flip empty; do
    for seed in $(seeds $kind "$otherSeeds"); do
      for file in pivolta.cfg 800x600/bmst.bin 800x600/bmdt0.bin 800x600/bmhd.bin Data0.dat Data1.dat wav/0.wav wav/5.wav \
                  Midi/0.mid save/000000.bin save/005000.bin save/005001.bin; do
        echo "$file $kind $seed"
      done
      for file in wav/0.wav Midi/0.mid; do echo "$file $kind $seed windowed"; done
    done
    for seed in $(seeds $kind "$gameSeeds"); do
      for file in save/001000.bin save/001001.bin save/001002.bin save/001003.bin; do echo "$file $kind $seed"; done
    done
  done
} > "$top/plan"
started=$(date +%s)
export program damage data alert
base="$top/save" xargs -P 4 -L 1 sh "$0" "$program" "$damage" "$data" one < "$top/plan" > "$top/results"
echo "damage: $(wc -l < "$top/plan") trials in $(($(date +%s) - started)) s"
awk '{ split($0, p, ": "); split(p[1], w, " "); n[w[1] " " w[2]]++ }
  END { for (k in n) print "  " k ": " n[k] }' "$top/results" | sort
failed=$(grep -v ': ok$' "$top/results")
[ "$(wc -l < "$top/results")" -eq "$(wc -l < "$top/plan")" ] || failed="$failed
some trials gave no verdict"
if [ -n "$failed" ]; then
  echo "$failed" | head -40 >&2
  echo "replay one with: sh $0 $program $damage $data trial FILE KIND SEED [windowed]" >&2
  exit 1
fi
exit 0
