#!/bin/sh
# window_record_replay.sh PROGRAM DATA: two sessions played in the real
# window on a virtual X display with xdotool (pointer and keys through the X
# server, as a player's would arrive), each recorded with --record; the
# second starts from the save folder the first left behind. Each recording
# is then replayed headless in an empty save folder and must end on the same
# dump line and the same picture as the window did.
#
# Nothing here waits on wall-clock time for the game: every step waits until
# the recording has counted enough game frames, so a slow or loaded machine
# only makes the run longer. With SHOTS_DIR set, the last pictures go there;
# with KEEP_WORK set, the work folder (recordings, replays) stays.
program="$1"
data="$2"
for tool in xvfb-run xdotool compare; do
  command -v "$tool" >/dev/null 2>&1 || { echo "$tool not installed"; exit 77; }
done
work=$(mktemp -d) || exit 1
[ -n "$KEEP_WORK" ] && echo "work: $work" || trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; cat "$work"/*.err 2>/dev/null; exit 1; }

cat >"$work/session.sh" <<'SESSION'
#!/bin/sh
# session.sh PROGRAM DATA SAVE NAME: one recorded session in the real window.
program="$1"; data="$2"; save="$3"; name="$4"
record="$name.script"
"$program" --windowed --scale 1 --seed 5150 --data "$data" --save-dir "$save" --record "$record" \
  >"$name.played" 2>"$name.err" &
game=$!
# A step that fails ends the game too: nothing may outlive the test.
trap 'kill $game 2>/dev/null' EXIT
window=$(timeout 120 xdotool search --sync --onlyvisible --name '^Pivolta$' | head -n 1)
[ -n "$window" ] || { echo "no window" >>"$name.err"; exit 1; }

# The game frames the recording holds so far (written out at each input).
recorded() { cat "$record" 2>/dev/null | awk '$1 == "frames" { n += $2 } END { print n + 0 }'; }
# after N: waits until N more game frames have run, nudging the pointer in
# the side panel so that the recorder writes its count; at most 3 minutes.
after() {
  target=$(( $(recorded) + $1 )); tries=0; nudge=0
  while [ "$(recorded)" -lt "$target" ]; do
    tries=$((tries + 1)); [ "$tries" -gt 900 ] && { echo "the game stopped counting frames" >>"$name.err"; return 1; }
    nudge=$((1 - nudge))
    xdotool mousemove --window "$window" 150 $((560 + nudge))
    sleep 0.2
  done
}
click() { xdotool mousemove --window "$window" "$1" "$2" click "$3"; }

after 200 || exit 1                # the opening picture is over
click 500 180 1                    # the strategy game
after 60 || exit 1
xdotool key Return; after 5 || exit 1
xdotool key Return; after 80 || exit 1
# The second session starts on the level's tip, whose OK is here; in the first
# the same click turns a cell.
click 692 330 1; after 40 || exit 1
# A level's worth of turns: every cell once, left and right buttons, each
# given the frames its turn takes; then the keyboard cursor and a hint.
for row in 0 1 2 3 4 5; do
  for col in 0 1 2 3 4 5; do
    click $((345 + 80 * col)) $((75 + 80 * row)) $(( (row + col) % 3 == 2 ? 3 : 1 ))
    after 12 || exit 1
  done
done
xdotool key Right Down space; after 20 || exit 1
xdotool key h; after 40 || exit 1
xdotool key Escape; after 20 || exit 1
kill -TERM "$game"
wait "$game"
echo "$?" >"$name.status"
game=
SESSION

# session NAME: plays one recorded session on a fresh virtual display.
# The display number starts from one of this run's own, so that parallel
# test runs on the machine rarely race for the same one.
session() {
  (cd "$work" && SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy xvfb-run -a -n $((100 + $$ % 800)) \
    -s "-screen 0 1024x768x24" sh session.sh "$program" "$data" "$work/save" "$1" 2>"$work/$1.xvfb.err") ||
    fail "$1: the windowed session failed"
  [ "$(cat "$work/$1.status" 2>/dev/null)" = 0 ] || fail "$1: the game did not end cleanly"
  [ -s "$work/$1.played" ] || fail "$1: the window printed no status"
  [ -s "$work/$1.script.png" ] || fail "$1: the window left no last picture"
}

# replay NAME: the recording headless, its closing quit replaced by a shot and a dump.
replay() {
  { grep -v '^quit$' "$work/$1.script"; echo "shot $1-replayed.png"; echo dump; } >"$work/$1.replay"
  SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy "$program" --headless --script "$work/$1.replay" --data "$data" \
    --save-dir "$work/fresh-$1" --shots "$work" >"$work/$1.replayed" 2>"$work/$1.replay.err" ||
    fail "$1: the replay failed"
  played=$(tail -n 1 "$work/$1.played")
  replayed=$(tail -n 1 "$work/$1.replayed")
  echo "$1 window:   $played"
  echo "$1 replayed: $replayed"
  [ "$played" = "$replayed" ] || fail "$1: the replay ended elsewhere"
  differ=$(compare -metric AE "$work/$1.script.png" "$work/$1-replayed.png" null: 2>&1)
  [ "$differ" = 0 ] || fail "$1: the replay's last picture differs in $differ pixels"
  if [ -n "$SHOTS_DIR" ]; then mkdir -p "$SHOTS_DIR" && cp "$work/$1.script.png" "$SHOTS_DIR/$1-window.png"; fi
}

session first
replay first
case "$(tail -n 1 "$work/first.played")" in
  *" score=0 "*) fail "the first session scored nothing: the clicks missed the board" ;;
esac
session second
replay second
echo "ok: both windowed sessions replayed headless to the same status and picture"
