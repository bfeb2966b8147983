# Sourced by the install tests: a temporary folder of the test's own ($work,
# removed at exit), the checks' bookkeeping, and the two things every test
# does: install the build into a prefix and start an installed game.
set -u
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# Each check a test makes reports itself; the exit code counts them.
finish() {
  if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
  fi
  exit 0
}

# install_into BUILD PREFIX
install_into() {
  if ! cmake --install "$1" --prefix "$2" >"$work/install.log" 2>&1; then
    cat "$work/install.log" >&2
    echo "FAIL: cmake --install" >&2
    exit 1
  fi
}

# expect_file PATH [DESCRIPTION]: a regular file that is not empty.
expect_file() {
  [ -f "$1" ] && [ -s "$1" ] || fail "missing: $1${2:+ ($2)}"
}

# png_size PATH: "W x H" as file(1) reports it.
png_size() {
  file -b "$1" | sed -n 's/^PNG image data, \([0-9]* x [0-9]*\),.*/\1/p'
}

# start_installed_game PROGRAM: one headless run of an installed program as
# a player would start it: from an unrelated folder, with no data option and
# no $PIVOLTA_DATA, and the saves in the test's folder. Prints the program's
# output; the run reaches the mode selection only if the data was found.
start_installed_game() {
  mkdir -p "$work/elsewhere" "$work/home"
  cat >"$work/start.script" <<'SCRIPT'
wait 4500
frames 60
expect screen 29
dump
quit
SCRIPT
  (cd "$work/elsewhere" &&
    env -u PIVOLTA_DATA -u XDG_DATA_HOME HOME="$work/home" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
      "$1" --headless --script "$work/start.script" --save-dir "$work/save" 2>&1)
}

# open_installed_window PROGRAM: a short windowed run of an installed program
# on SDL's dummy video driver, from an unrelated folder; the window comes from
# the module the program must find by the installed layout. Prints the
# program's output and ends with its exit code.
open_installed_window() {
  mkdir -p "$work/elsewhere" "$work/home"
  (cd "$work/elsewhere" &&
    env -u PIVOLTA_DATA -u XDG_DATA_HOME HOME="$work/home" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
      "$1" --smoke-test 300 --windowed --save-dir "$work/window-save" 2>&1)
}

# expect_window_opens PROGRAM WHAT: the program opened its window and put frames on it.
expect_window_opens() {
  open_installed_window "$1" >"$work/window.log"
  status=$?
  [ "$status" -eq 0 ] || fail "$2 could not open its window (exit $status): $(cat "$work/window.log")"
  grep -q '^smoke-test presented=[1-9]' "$work/window.log" ||
    fail "$2 put no frame on its window: $(cat "$work/window.log")"
}
