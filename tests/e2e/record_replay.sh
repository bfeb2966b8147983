#!/bin/sh
# record_replay.sh PROGRAM SCRIPT DATA: plays SCRIPT with --record and a fixed
# seed, replays the recording headless, and fails unless both runs end on
# the same dump line (board, score, level, mode and result alike).
# Then a second session is recorded in the save folder the first one left
# behind (a player's usual case: settings, progress and a saved game), and
# its recording must replay the same in an empty folder.
program="$1"
script="$2"
data="$3"
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT

# record NAME SAVE: plays the script ending with quit, recording NAME.script;
# its dump line goes to NAME.played.
record() {
  "$program" --headless --script "$work/session.script" --data "$data" --save-dir "$2" --seed 9183 \
    --record "$work/$1.script" > "$work/$1.played" || exit 1
  grep -q '^seed 9183$' "$work/$1.script" || { echo "$1: the recording holds no seed"; exit 1; }
}

# replay NAME: the recording (its closing quit left out, a dump in its place)
# in a fresh save folder; fails unless it ends on the recorded dump line.
replay() {
  grep -v '^quit$' "$work/$1.script" > "$work/$1.replay"
  echo dump >> "$work/$1.replay"
  "$program" --headless --script "$work/$1.replay" --data "$data" --save-dir "$work/fresh-$1" \
    > "$work/$1.replayed" || exit 1
  first=$(tail -n 1 "$work/$1.played")
  second=$(tail -n 1 "$work/$1.replayed")
  echo "$1 played:   $first"
  echo "$1 replayed: $second"
  [ -n "$first" ] && [ "$first" = "$second" ] || exit 1
}

{ cat "$script"; echo quit; } > "$work/session.script"
record first "$work/save"
replay first
record second "$work/save"
replay second
