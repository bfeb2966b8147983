#!/bin/sh
# run_in_sequence.sh PROGRAM DATA SCRIPT...: runs the scripts one after the
# other on one save folder, as a player who quits and starts again; stops at
# the first run that fails. PIVOLTA_KEEP_SHOTS=DIR keeps the pictures.
program="$1"
data="$2"
shift 2
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
for script in "$@"; do
  "$program" --headless --script "$script" --shots "$work/shots" --data "$data" --save-dir "$work/save" || {
    status=$?
    echo "failed: $script" >&2
    exit $status
  }
done
if [ -n "$PIVOLTA_KEEP_SHOTS" ] && [ -d "$work/shots" ]; then
  mkdir -p "$PIVOLTA_KEEP_SHOTS" && cp "$work"/shots/* "$PIVOLTA_KEEP_SHOTS"/ 2>/dev/null
fi
exit 0
