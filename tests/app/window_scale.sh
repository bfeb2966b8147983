#!/bin/sh
# The real window under virtual X displays of several sizes:
#  - 2560 x 1440 with a window manager, windowed: the window opens at 2x
#    (1600 x 1200) and shows the whole picture, sharply;
#  - 1920 x 1080 with a window manager: 2x would take more than 85 % of the
#    height, so the window stays at 1x;
#  - 1920 x 1080 without a window manager, on a first start (which asks for
#    full screen): nobody carries the request out, so the game covers the
#    display itself and the picture fills it letterboxed (1440 x 1080 at 240).
# With SHOTS_DIR set, a screenshot of each display goes there.
program="$1"
data="$2"
for tool in xvfb-run xdotool xwd convert; do
  command -v "$tool" >/dev/null 2>&1 || { echo "$tool not installed"; exit 77; }
done
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; cat "$work"/err* 2>/dev/null; exit 1; }

# run SIZE NAME WM [OPTIONS...]: starts the game for 7 s on a SIZE display,
# measures its window after 5 s (a loaded machine starts slowly) and writes "W H X Y" to $work/NAME.size.
cat >"$work/inner.sh" <<'INNER'
#!/bin/sh
work="$1"; name="$2"; wm="$3"; shift 3
if [ "$wm" = yes ]; then
  command -v openbox >/dev/null 2>&1 || exit 77
  openbox >/dev/null 2>&1 &
  sleep 1
fi
"$@" >"$work/out.$name" 2>"$work/err.$name" &
game=$!
sleep 5
window=$(xdotool search --onlyvisible --name Pivolta | head -n 1)
if [ -n "$window" ]; then
  eval "$(xdotool getwindowgeometry --shell "$window")"
  echo "$WIDTH $HEIGHT $X $Y" >"$work/$name.size"
fi
xwd -root -silent | convert xwd:- "$work/$name.png" 2>/dev/null
wait "$game"
echo $? >"$work/$name.status"
INNER

run() {
  size="$1"; name="$2"; wm="$3"; shift 3
  SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 ${size}x24" \
    sh "$work/inner.sh" "$work" "$name" "$wm" "$program" --smoke-test 7000 --data "$data" "$@"
  [ "$?" -eq 77 ] && { echo "openbox not installed"; exit 77; }
  [ "$(cat "$work/$name.status" 2>/dev/null)" = 0 ] || fail "$name: the game did not end cleanly"
  [ -s "$work/$name.size" ] || fail "$name: no visible Pivolta window"
  if [ -n "$SHOTS_DIR" ]; then mkdir -p "$SHOTS_DIR" && cp "$work/$name.png" "$SHOTS_DIR/"; fi
}

# The colour of one screen pixel of a screenshot, as ImageMagick names it.
pixel() { convert "$work/$1.png" -format "%[pixel:p{$2,$3}]" info: 2>/dev/null; }

run 2560x1440 window-2x-2560x1440 yes --windowed --save-dir "$work/save-2x"
read -r w h x y <"$work/window-2x-2560x1440.size"
[ "$w" = 1600 ] && [ "$h" = 1200 ] || fail "2560x1440: the window is ${w}x${h}, not 1600x1200"

run 1920x1080 window-1x-1920x1080 yes --windowed --save-dir "$work/save-1x"
read -r w h x y <"$work/window-1x-1920x1080.size"
[ "$w" = 800 ] && [ "$h" = 600 ] || fail "1920x1080: the window is ${w}x${h}, not 800x600"

run 1920x1080 fullscreen-nowm-1920x1080 no --save-dir "$work/save-fs"
read -r w h x y <"$work/fullscreen-nowm-1920x1080.size"
[ "$w" = 1920 ] && [ "$h" = 1080 ] && [ "$x" = 0 ] && [ "$y" = 0 ] ||
  fail "1920x1080 without a window manager: full screen left the window ${w}x${h} at $x,$y"
# The bars are black and the picture starts right after the left bar.
[ "$(pixel fullscreen-nowm-1920x1080 100 540)" = "srgb(0,0,0)" ] || fail "no black bar on the left"
[ "$(pixel fullscreen-nowm-1920x1080 1800 540)" = "srgb(0,0,0)" ] || fail "no black bar on the right"
[ "$(pixel fullscreen-nowm-1920x1080 245 540)" != "srgb(0,0,0)" ] || fail "the picture does not start at x=240"
[ "$(pixel fullscreen-nowm-1920x1080 1674 540)" != "srgb(0,0,0)" ] || fail "the picture does not reach x=1679"
echo "ok: 2x window on 2560x1440, 1x on 1920x1080; full screen without a window manager fills 1920x1080"
