#!/bin/sh
# The tools only `make bench-report` needs, kept out of the bootstrap that CI
# runs: callgrind, a virtual X display with a window manager and a way to
# press its keys, and pixman (linked into the benchmark only, as a yardstick).
set -e
exec sh "$(dirname "$0")/install-packages.sh" "The benchmark report" \
  valgrind xvfb xdotool openbox libpixman-1-dev libjpeg62-turbo-dev python3
