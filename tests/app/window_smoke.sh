#!/bin/sh
# Starts the windowed game under a virtual X server for two seconds and checks
# that it presented frames and ended with exit code 0.
program="$1"
data="$2"
command -v xvfb-run >/dev/null 2>&1 || { echo "xvfb-run not installed"; exit 77; }
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1024x768x24" \
  "$program" --smoke-test 2000 --windowed --data "$data" --save-dir "$work/save" >"$work/out" 2>"$work/err"
status=$?
cat "$work/out" "$work/err"
if [ "$status" -ne 0 ]; then
  echo "pivolta exited with $status"
  exit 1
fi
presented=$(sed -n 's/^smoke-test presented=\([0-9]*\)$/\1/p' "$work/out")
if [ -z "$presented" ] || [ "$presented" -lt 2 ]; then
  echo "no frames reached the window (presented='$presented')"
  exit 1
fi
echo "ok: $presented frames presented"
