#!/bin/sh
# window_module.sh PROGRAM DATA: the program itself never links SDL; the window
# comes from the module beside it, loaded only when a window is asked for.
# A copy of the program without its module still plays headless, and asked
# for a window it says why there is none and exits with a failure instead of
# crashing or pretending to have played.
program="$1"
data="$2"
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

ldd "$program" >"$work/ldd.txt" 2>&1
grep -q 'libSDL2' "$work/ldd.txt" && fail "the program links SDL2 itself: $(grep libSDL2 "$work/ldd.txt")"

mkdir "$work/alone"
cp "$program" "$work/alone/pivolta"
printf 'wait 4500\nframes 60\nexpect screen 29\nquit\n' >"$work/quit.script"
"$work/alone/pivolta" --headless --script "$work/quit.script" --data "$data" --save-dir "$work/save1" \
  >"$work/headless.out" 2>&1 ||
  fail "without its window module the headless game failed: $(cat "$work/headless.out")"

# The dummy video driver opens a window anywhere, so only a missing module
# can stop this start.
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$work/alone/pivolta" --smoke-test 300 --windowed \
  --data "$data" --save-dir "$work/save2" >"$work/window.out" 2>"$work/window.err"
status=$?
[ "$status" -ne 0 ] || fail "without its window module the windowed game exited with 0"
[ "$status" -lt 128 ] || fail "without its window module the windowed game died with $status"
grep -q '^pivolta: cannot open a window: ' "$work/window.err" ||
  fail "without its window module the game did not say why: $(cat "$work/window.err")"
grep -q 'presented=' "$work/window.out" && fail "without its window module the game still presented frames"

[ "$failures" -eq 0 ] || exit 1
echo "ok"
