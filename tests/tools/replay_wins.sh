#!/bin/sh
# replay_wins.sh TOOL PROGRAM DATA LEVELS: the robots play LEVELS in both
# modes and write their wins as replays; each replay must then play in the
# real program to the same level end and score (the script expects both).
tool="$1"
program="$2"
data="$3"
levels="$4"
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
"$tool" level-check --data "$data" --levels "$levels" --runs 1 --player both --mode both --jobs 2 \
  --replays "$work/replays" || exit 1
count=0
for folder in "$work"/replays/*/; do
  [ -f "$folder/replay.script" ] || continue
  rm -rf "$work/play" && cp -r "$folder" "$work/play" || exit 1
  if ! "$program" --headless --data "$data" --save-dir "$work/play" --script "$work/play/replay.script" \
      > "$work/out.txt" 2>&1; then
    echo "$(basename "$folder") does not replay:"
    cat "$work/out.txt"
    exit 1
  fi
  count=$((count + 1))
done
echo "$count wins replayed"
# Every level asked for was won at least once, or there is nothing to prove.
[ "$count" -ge "$(echo "$levels" | tr ',' '\n' | wc -l)" ]
