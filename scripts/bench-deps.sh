#!/bin/sh
# The tools only `make bench-report` needs, kept out of the bootstrap that CI
# runs: callgrind, a virtual X display with a window manager and a way to
# press its keys, and pixman (linked into the benchmark only, as a yardstick).
set -e
PACKAGES="valgrind xvfb xdotool openbox libpixman-1-dev libjpeg62-turbo-dev python3"
missing=""
for p in $PACKAGES; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $p"
  fi
done
[ -z "$missing" ] && exit 0
if [ "$(id -u)" -ne 0 ]; then
  echo "The benchmark report needs more packages. Run this once, then try again:"
  echo "  sudo apt-get install -y$missing"
  exit 1
fi
echo "Installing:$missing"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
# shellcheck disable=SC2086
apt-get install -y -qq --no-install-recommends $missing >/dev/null
