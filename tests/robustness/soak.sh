#!/bin/sh
# soak.sh PROGRAM TOOL DATA FRAMES SEED [unlocked]: the headless game played
# by the random player for FRAMES frames in one process, in chunks of 1000
# frames with seeds SEED, SEED+1, ...; "unlocked" starts from settings where
# every level of both modes can be chosen, so the later levels and the end of
# the game are reached too. It fails on a crash, on a frame that takes more
# than a second of real time, when the resident memory after the first 10,000
# frames grows by more than 4 MiB, or when the saves written at quit do not
# read back and carry a second run. Prints the memory curve.
program="$1"; tool="$2"; data="$3"; frames="$4"; seed="$5"; unlocked="$6"
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
save="$work/save"
run() {  # run SCRIPT: one headless run on the shared save folder
  "$program" --headless --script "$1" --shots "$work/shots" --data "$data" --save-dir "$save" --frame-limit 1000
}

if [ "$unlocked" = unlocked ]; then
  # Settings of a player who has reached the last of the 48 levels in both
  # modes: maxLevel (two 16-bit numbers) lies at byte 16 of the record.
  printf 'frames 5\nquit\n' > "$work/first.script"
  run "$work/first.script" > /dev/null || { echo "first start failed" >&2; exit 1; }
  "$tool" save-decode 0 "$save/000000.bin" > "$work/settings" || exit 1
  printf '\057\000\057\000' | dd of="$work/settings" bs=1 seek=16 conv=notrunc 2>/dev/null
  "$tool" save-encode 0 "$work/settings" "$save/000000.bin" || exit 1
fi

chunks=$((frames / 1000))
i=0
while [ $i -lt $chunks ]; do echo "random 1000 $((seed + i))"; i=$((i + 1)); done > "$work/soak.script"
echo quit >> "$work/soak.script"
started=$(date +%s)
run "$work/soak.script" > "$work/curve"
status=$?
echo "soak: $frames frames from seed $seed${unlocked:+ ($unlocked)}, exit code $status, $(($(date +%s) - started)) s"
if [ $status -ne 0 ]; then
  tail -3 "$work/curve"
  [ $status -eq 3 ] && echo "soak: a frame hung (seed chunk $(($(wc -l < "$work/curve") + seed)))" >&2
  exit 1
fi
[ "$(wc -l < "$work/curve")" -eq "$chunks" ] || { echo "soak: the run ended early" >&2; tail -3 "$work/curve"; exit 1; }

# The memory curve (every tenth chunk) and the check against the figure at 10,000 frames.
awk -v step=$((chunks > 40 ? 10 : 1)) '
  { for (f = 2; f <= NF; f++) { split($f, kv, "="); v[kv[1]] = kv[2] }
    n = NR * 1000
    if (NR % step == 0) print "frames=" n " rss_kb=" v["rss_kb"] " screen=" v["screen"] " mode=" v["mode"] " level=" v["level"] " score=" v["score"]
    if (n == 10000) base = v["rss_kb"]
    if (n > 10000 && v["rss_kb"] > top) top = v["rss_kb"]
    k = split(v["screens"], list, ","); for (i = 1; i <= k; i++) seen[list[i] + 0] = 1
    if (v["level"] + 0 > best[v["mode"]]) best[v["mode"]] = v["level"] + 0 }
  END {
    line = ""; for (s = 0; s < 64; s++) if (s in seen) line = line " " s
    print "screens visited:" line
    print "highest level index at a chunk end: strategy " best[0] + 0 ", arcade " best[1] + 0
    if (base > 0) {
      print "resident memory at 10000 frames " base " KiB, highest after " top " KiB, growth " top - base " KiB"
      if (top - base > 4096) { print "soak: resident memory grew by more than 4 MiB" > "/dev/stderr"; exit 1 }
    }
  }' "$work/curve" || exit 1

# Every save file has its exact record size and decodes.
for entry in 000000:180 001000:1052 001001:157 001002:624 001003:624 005000:344 005001:344; do
  file="$save/${entry%:*}.bin"
  [ -f "$file" ] || continue
  size=$(wc -c < "$file")
  [ "$size" -eq "${entry#*:}" ] || { echo "soak: $file holds $size bytes" >&2; exit 1; }
  "$tool" save-decode "${entry%:*}" "$file" > /dev/null || exit 1
done
[ -f "$save/000000.bin" ] || { echo "soak: no settings were saved" >&2; exit 1; }

# A second run starts from those saves, continues the game where there is one
# (CONTINUE on the mode selection) and plays on.
printf 'wait 4500\nframes 60\nclick 545 425\nframes 60\ndump\nrandom 3000 %d\nquit\n' "$((seed + chunks))" \
  > "$work/again.script"
run "$work/again.script" || { echo "soak: the run after the soak failed" >&2; exit 1; }
exit 0
