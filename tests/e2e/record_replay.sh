#!/bin/sh
# record_replay.sh PROGRAM SCRIPT DATA: plays SCRIPT with --record and a fixed
# seed, replays the recording headless, and fails unless both runs end on
# the same dump line (board, score, level, mode and result alike).
program="$1"
script="$2"
data="$3"
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
"$program" --headless --script "$script" --data "$data" --save-dir "$work/save1" --seed 9183 \
  --record "$work/recorded.script" > "$work/first.txt" || exit 1
grep -q '^seed 9183$' "$work/recorded.script" || { echo "the recording holds no seed"; exit 1; }
echo dump >> "$work/recorded.script"
"$program" --headless --script "$work/recorded.script" --data "$data" --save-dir "$work/save2" > "$work/second.txt" || exit 1
first=$(tail -n 1 "$work/first.txt")
second=$(tail -n 1 "$work/second.txt")
echo "played:   $first"
echo "replayed: $second"
[ -n "$first" ] && [ "$first" = "$second" ]
