#!/bin/sh
# installed_game_starts.sh BUILD: the installed game finds its data in
# share/pivolta/ beside its bin/ folder with no option and no environment
# variable, and reaches the mode selection; the same run without that folder
# does not, so it is the installed layout that let the game start.
. "$(dirname "$0")/common.sh"
build="$1"
prefix="$work/prefix"
install_into "$build" "$prefix"

start_installed_game "$prefix/bin/pivolta" >"$work/run.log"
status=$?
[ "$status" -eq 0 ] || fail "the installed game exited with $status: $(cat "$work/run.log")"
grep -q '^screen=29 ' "$work/run.log" || fail "the installed game did not reach the mode selection: $(cat "$work/run.log")"
# Quitting saves the settings into the save folder given, and nowhere else.
[ -f "$work/save/000000.bin" ] || fail "the installed game saved no settings in --save-dir"
[ -z "$(ls -A "$work/home")" ] || fail "the installed game wrote into \$HOME: $(ls -A "$work/home")"

# Its window comes from the installed module.
expect_window_opens "$prefix/bin/pivolta" "the installed game"

mv "$prefix/share/pivolta" "$prefix/share/pivolta-away"
rm -rf "$work/save"
start_installed_game "$prefix/bin/pivolta" >"$work/without-data.log"
grep -q '^screen=29 ' "$work/without-data.log" &&
  fail "the game reached the mode selection without share/pivolta: it found its data elsewhere"

finish
