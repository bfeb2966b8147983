#!/bin/sh
# take_shots.sh BUILD [OUT]: the pictures a player would check, into OUT
# (default /tmp/pivolta-shots): the opening picture, the mode selection, the
# tip, play with the photo partly uncovered, the pause menu, the game-over
# dialog, the level selection, the boards of the first five levels and a
# contact sheet of every photo. BUILD is a build folder with pivolta,
# pivolta-tool and data. Nothing is written inside the source tree.
build="$1"
out="${2:-/tmp/pivolta-shots}"
here=$(cd "$(dirname "$0")" && pwd)
program="$build/pivolta"
tool="$build/pivolta-tool"
data="$build/data"
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

run() { # run SCRIPT SAVE-DIR
  "$program" --headless --script "$1" --shots "$out" --data "$data" --save-dir "$2" || {
    echo "failed: $1" >&2
    exit 1
  }
}

run "$here/flow.shots" "$work/flow"
run "$here/game_over.shots" "$work/over"

# The level selection and the first boards need a player who has been there:
# take the settings the first run wrote and mark levels 1 to 5 as reached,
# with the tip pictures switched off.
"$tool" save-decode 0 "$work/flow/000000.bin" > "$work/settings.raw" || exit 1
for level in 0 1 2 3 4; do
  python3 - "$work/settings.raw" "$work/level.raw" "$level" <<'PY' || exit 1
import struct, sys
record = bytearray(open(sys.argv[1], 'rb').read())
level = int(sys.argv[3])
record[16:24] = struct.pack('<4h', 4, 4, level, level)  # maxLevel[2], currentLevel[2]
record[14] = 0                                          # showTips
open(sys.argv[2], 'wb').write(record)
PY
  rm -rf "$work/level" && mkdir -p "$work/level"
  "$tool" save-encode 0 "$work/level.raw" "$work/level/000000.bin" || exit 1
  sed "s/@LEVEL@/$((level + 1))/" "$here/level_board.shots" > "$work/level.shots"
  run "$work/level.shots" "$work/level"
done

# The dialogs at their fullest: the last (12 x 12) level reached, and a
# high-score table whose first row holds the widest name and a nine-digit score.
python3 - "$work/settings.raw" "$work/fullest.raw" "$work/scores.raw" <<'PY' || exit 1
import struct, sys
record = bytearray(open(sys.argv[1], 'rb').read())
record[16:24] = struct.pack('<4h', 47, 47, 47, 47)
record[14] = 0
open(sys.argv[2], 'wb').write(record)
table = bytearray(344)
names = [b'W' * 29] + [b'Empty'] * 9
struct.pack_into('<10i', table, 0, 999999999, *([0] * 9))
for row, name in enumerate(names):
    table[40 + 30 * row:40 + 30 * row + len(name)] = name
struct.pack_into('<h', table, 340, -1)
open(sys.argv[3], 'wb').write(table)
PY
rm -rf "$work/fullest" && mkdir -p "$work/fullest"
"$tool" save-encode 0 "$work/fullest.raw" "$work/fullest/000000.bin" || exit 1
"$tool" save-encode 5000 "$work/scores.raw" "$work/fullest/005000.bin" || exit 1
run "$here/fullest_dialogs.shots" "$work/fullest"

python3 "$here/photo_contact_sheet.py" "$tool" "$data" "$out/photos-contact-sheet.png" || exit 1
ls "$out"
