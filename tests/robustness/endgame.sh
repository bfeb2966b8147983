#!/bin/sh
# endgame.sh PROGRAM TOOL DATA FRAMES SEED [SHOTS]: the end of the whole game,
# played. A player who has reached the last level (Strategy) starts it from
# the level selection and quits; the saved board then loses its last layers,
# so the next match on the continued game ends the last level. The second run
# continues that game, turns cells until one matches, and goes through the level-complete
# show, the game-complete dialog, the name entry, the high-score table and
# the mode selection into a new game, which the random player then plays for
# FRAMES frames (seeds SEED, SEED+1, ...). Every step is checked with
# `expect`; --frame-limit turns a hung frame into a failure. SHOTS, when
# given, keeps the pictures of the game-complete dialog and the last frame.
program="$1"; tool="$2"; data="$3"; frames="$4"; seed="$5"; keep="$6"
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
save="$work/save"
shots="${keep:-$work/shots}"
run() {  # run SCRIPT: one headless run on the shared save folder
  "$program" --headless --script "$1" --shots "$shots" --data "$data" --save-dir "$save" --frame-limit 1000
}
fail() { echo "endgame: $*" >&2; exit 1; }

# Settings of a player at the last of the 48 levels in both modes, without
# the tip pictures: maxLevel and currentLevel (four 16-bit numbers) lie at
# byte 16 of the record, showTips at byte 14.
printf 'frames 5\nquit\n' > "$work/first.script"
run "$work/first.script" > /dev/null || fail "first start failed"
"$tool" save-decode 0 "$save/000000.bin" > "$work/settings" || exit 1
printf '\057\000\057\000\057\000\057\000' | dd of="$work/settings" bs=1 seek=16 conv=notrunc 2>/dev/null
printf '\000' | dd of="$work/settings" bs=1 seek=14 conv=notrunc 2>/dev/null
"$tool" save-encode 0 "$work/settings" "$save/000000.bin" || exit 1

# STRATEGY, the level selection on the last level, OK: level 48 is dealt; quit keeps it.
cat > "$work/start.script" <<EOF
wait 4500
frames 60
expect screen 29
click 437 180
frames 60
expect screen 32
click 692 320
frames 60
expect screen 4
expect level 47
frames 30
quit
EOF
run "$work/start.script" > /dev/null || fail "starting the last level failed"
[ -f "$save/001003.bin" ] || fail "no game in progress was saved"

# The board's layers (file 1003, a byte per stored triangle) all peeled but
# for the turn that finds it so.
head -c 624 /dev/zero > "$work/layers"
"$tool" save-encode 1003 "$work/layers" "$save/001003.bin" || exit 1

# CONTINUE, a turn of the top left cell, the show, the game-complete dialog;
# OK, a name, OK, the table, OK, STRATEGY and the level selection's OK: a new game.
{
  cat <<EOF
wait 4500
frames 60
expect screen 29
click 545 425
frames 60
expect screen 4
expect level 47
EOF
  # Turns along the top row: a turn that makes a match ends the level (a
  # turn without one does not look at the board), and once the show is on,
  # clicks on the board or the dialog's picture do nothing.
  c=0
  while [ $c -lt 12 ]; do printf 'click %d 56\nframes 40\n' $((326 + 40 * c)); c=$((c + 1)); done
  cat <<EOF
frames 600
expect screen 44
expect result 3
shot game-complete
key ENTER
frames 80
expect screen 35
type Endgame Soak
frames 5
key ENTER
frames 80
expect screen 38
shot high-scores
key ENTER
frames 80
expect screen 29
click 437 180
frames 60
expect screen 32
click 692 320
frames 60
expect screen 4
expect result -1
EOF
  i=0
  while [ $i -lt $((frames / 1000)) ]; do echo "random 1000 $((seed + i))"; i=$((i + 1)); done
  echo "shot last-frame"
  echo quit
} > "$work/end.script"
started=$(date +%s)
run "$work/end.script" > "$work/out" 2> "$work/err"
status=$?
echo "endgame: the last level, the game-complete dialog, the name entry and $frames frames of a new game" \
  "from seed $seed, exit code $status, $(($(date +%s) - started)) s"
if [ $status -ne 0 ]; then
  tail -5 "$work/err" >&2
  exit 1
fi
[ -f "$shots/game-complete.png" ] && [ -f "$shots/last-frame.png" ] || fail "the shots are missing"
"$tool" save-decode 5000 "$save/005000.bin" | grep -q "Endgame Soak" || fail "the name is not in the Strategy table"
exit 0
