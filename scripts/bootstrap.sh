#!/bin/sh
# Installs the Debian 12 packages the build, the game, the tests and the
# Debian package (make deb) need.
# Idempotent and quiet when everything is there already.
set -e

PACKAGES="cmake ninja-build g++ pkg-config libgtest-dev libgmock-dev libbenchmark-dev
libsdl2-dev libsdl2-mixer-dev timgm6mb-soundfont
libcairo2-dev libfreetype-dev fonts-dejavu-core libjpeg62-turbo-dev libpng-dev
libjpeg-turbo-progs xvfb xauth clang libclang-rt-14-dev
desktop-file-utils appstream groff-base dpkg-dev file"

missing=""
for p in $PACKAGES; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $p"
  fi
done

[ -z "$missing" ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "Missing packages. Run this once, then try again:"
  echo "  sudo apt-get install -y$missing"
  exit 1
fi

echo "Installing:$missing"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
# shellcheck disable=SC2086
apt-get install -y -qq --no-install-recommends $missing >/dev/null
