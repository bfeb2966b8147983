#!/bin/sh
# The real window on Wayland: a Weston compositor runs on a virtual X display
# of 2560 x 1440 (its X11 back end gives it a seat, so xdotool's pointer and
# keys reach Wayland clients), and the game runs on it with SDL's Wayland
# driver. The window must open at 2x, map clicks to the picture and take
# keys; its recording must replay headless to the same status. Skipped where
# weston, xvfb-run or xdotool is missing.
program="$1"
data="$2"
for tool in weston xvfb-run xdotool; do
  command -v "$tool" >/dev/null 2>&1 || { echo "$tool not installed"; exit 77; }
done
work=$(mktemp -d) || exit 1
[ -n "$KEEP_WORK" ] && echo "work: $work" || trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; cat "$work"/*.err "$work"/weston.log 2>/dev/null | tail -n 20; exit 1; }

cat >"$work/inner.sh" <<'INNER'
#!/bin/sh
program="$1"; data="$2"; work="$3"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
weston --backend=x11-backend.so --use-pixman --width=2560 --height=1440 --socket=pivolta-test --idle-time=0 \
  >"$work/weston.log" 2>&1 &
compositor=$!
game=
# Whatever ends this script ends the compositor and the game with it: nothing
# may outlive the test.
trap 'kill $game $compositor 2>/dev/null' EXIT
tries=0
until [ -S "$XDG_RUNTIME_DIR/pivolta-test" ]; do
  tries=$((tries + 1)); [ "$tries" -gt 300 ] && exit 3
  sleep 0.1
done
# The pointer rests at the middle of the output, where the window opens.
xdotool mousemove 1280 720
WAYLAND_DISPLAY=pivolta-test SDL_VIDEODRIVER=wayland SDL_AUDIODRIVER=dummy "$program" --windowed --seed 77 \
  --data "$data" --save-dir "$work/save" --record "$work/wayland.script" >"$work/played" 2>"$work/game.err" &
game=$!

record="$work/wayland.script"
recorded() { cat "$record" 2>/dev/null | awk '$1 == "frames" { n += $2 } END { print n + 0 }'; }
# after N: waits for N more game frames, nudging the pointer so that the
# recorder writes its count; at most 3 minutes.
after() {
  target=$(( $(recorded) + $1 )); tries=0; nudge=0
  while [ "$(recorded)" -lt "$target" ]; do
    tries=$((tries + 1)); [ "$tries" -gt 900 ] && return 1
    nudge=$((1 - nudge))
    xdotool mousemove 1280 $((720 + nudge))
    sleep 0.2
  done
}
after 200 || exit 4
# Where the window is: the pointer at (1280, 720) was recorded in picture
# pixels, two screen pixels each at 2x.
set -- $(grep '^move ' "$record" | tail -n 1)
[ "$#" -eq 3 ] || exit 4
left=$((1280 - 2 * $2)); top=$((720 - 2 * $3))
click() { xdotool mousemove $((left + 2 * $1)) $((top + 2 * $2)) click "$3"; }
click 500 180 1; after 60 || exit 4
xdotool key Return; after 5 || exit 4
xdotool key Return; after 80 || exit 4
click 345 75 1; after 20 || exit 4
click 505 235 3; after 20 || exit 4
xdotool key Right Down space; after 30 || exit 4
kill -TERM "$game"
wait "$game"
echo "$?" >"$work/status"
game=
INNER

SDL_AUDIODRIVER=dummy xvfb-run -a -n $((100 + $$ % 800)) -s "-screen 0 2560x1440x24" \
  sh "$work/inner.sh" "$program" "$data" "$work" 2>"$work/xvfb.err"
case $? in
  0) ;;
  3) fail "weston did not start" ;;
  4) fail "the game did not count frames on Wayland (no window?)" ;;
  *) fail "the Wayland session failed" ;;
esac
[ "$(cat "$work/status")" = 0 ] || fail "the game did not end cleanly"
# At 2x a click lands on the picture pixel asked for only if the scale is 2.
grep -q '^down 500 180 left$' "$work/wayland.script" || fail "the click did not reach picture pixel 500,180"
grep -q '^down 505 235 right$' "$work/wayland.script" || fail "the right click did not reach its cell"
grep -q '^keydown 32$' "$work/wayland.script" || fail "no key reached the game"
{ grep -v '^quit$' "$work/wayland.script"; echo dump; } >"$work/replay.script"
SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy "$program" --headless --script "$work/replay.script" --data "$data" \
  --save-dir "$work/fresh" >"$work/replayed" 2>"$work/replay.err" || fail "the replay failed"
played=$(tail -n 1 "$work/played"); replayed=$(tail -n 1 "$work/replayed")
echo "wayland:  $played"
echo "replayed: $replayed"
[ "$played" = "$replayed" ] || fail "the Wayland session replayed elsewhere"
case "$played" in *" score=0 "*) fail "the clicks scored nothing" ;; esac
echo "ok: on Wayland the window opened at 2x, took clicks and keys, and replayed headless"
