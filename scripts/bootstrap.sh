#!/bin/sh
# Installs the Debian 12 packages the build, the game, the tests and the
# Debian package (make deb) need. xdotool and ImageMagick drive and compare
# the real window in the recorded-session test.
# Idempotent and quiet when everything is there already.
set -e
exec sh "$(dirname "$0")/install-packages.sh" "Building and testing Pivolta" \
  cmake ninja-build g++ pkg-config libgtest-dev libgmock-dev libbenchmark-dev \
  libsdl2-dev libsdl2-mixer-dev timgm6mb-soundfont \
  libcairo2-dev libfreetype-dev fonts-dejavu-core libjpeg62-turbo-dev libpng-dev \
  libjpeg-turbo-progs xvfb xauth xdotool imagemagick clang libclang-rt-14-dev \
  desktop-file-utils appstream groff-base dpkg-dev file
