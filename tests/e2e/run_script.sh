#!/bin/sh
# run_script.sh PROGRAM SCRIPT DATA: one headless run in its own temporary
# folder. Set PIVOLTA_KEEP_SHOTS=DIR to keep the pictures for a look.
program="$1"
script="$2"
data="$3"
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
"$program" --headless --script "$script" --shots "$work/shots" --data "$data" --save-dir "$work/save"
status=$?
if [ -n "$PIVOLTA_KEEP_SHOTS" ] && [ -d "$work/shots" ]; then
  mkdir -p "$PIVOLTA_KEEP_SHOTS" && cp "$work"/shots/* "$PIVOLTA_KEEP_SHOTS"/ 2>/dev/null
fi
exit $status
