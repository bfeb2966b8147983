#!/bin/sh
# debian_package.sh BUILD: CPack makes one Debian package of the installed
# files under /usr, with the game's dependencies declared, and the game
# unpacked from it starts and finds its data.
. "$(dirname "$0")/common.sh"
build="$1"

if ! cpack --config "$build/CPackConfig.cmake" -B "$work/packages" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log" >&2
  echo "FAIL: cpack" >&2
  exit 1
fi
set -- "$work"/packages/*.deb
[ "$#" -eq 1 ] && [ -f "$1" ] || { echo "FAIL: cpack made $# packages: $*" >&2; exit 1; }
package="$1"

dpkg-deb -c "$package" | awk '{print $NF}' >"$work/contents.txt"
for path in \
  ./usr/bin/pivolta \
  ./usr/lib/pivolta/pivolta-sdl.so \
  ./usr/share/pivolta/pivolta.cfg \
  ./usr/share/pivolta/800x600/bmst.bin \
  ./usr/share/pivolta/wav/0.wav \
  ./usr/share/pivolta/Midi/0.mid \
  ./usr/share/pivolta/Data0.dat \
  ./usr/share/applications/pivolta.desktop \
  ./usr/share/icons/hicolor/48x48/apps/pivolta.png \
  ./usr/share/icons/hicolor/128x128/apps/pivolta.png \
  ./usr/share/icons/hicolor/256x256/apps/pivolta.png \
  ./usr/share/metainfo/io.github.pivolta.pivolta.metainfo.xml \
  ./usr/share/man/man6/pivolta.6.gz \
  ./usr/share/doc/pivolta/screenshots/board.png \
  ./usr/share/doc/pivolta/screenshots/modes.png; do
  grep -qx -- "$path" "$work/contents.txt" || fail "the package lacks $path"
done
grep -E '/\.stamp$|^\./usr/share/pivolta/icons/|^\./usr/share/man/man6/pivolta\.6$|^\./usr/local/' "$work/contents.txt" \
  >"$work/strays.txt" && fail "the package holds files it should not: $(cat "$work/strays.txt")"

field() { dpkg-deb -f "$package" "$1"; }
[ "$(field Package)" = pivolta ] || fail "Package is '$(field Package)'"
[ "$(field Section)" = games ] || fail "Section is '$(field Section)'"
depends=$(field Depends)
for dependency in libsdl2-2.0-0 libsdl2-mixer-2.0-0 timgm6mb-soundfont libpng16-16 libc6; do
  echo "$depends" | tr ',' '\n' | grep -q "^ *$dependency\( \|\$\)" || fail "Depends lacks $dependency: $depends"
done

# Unpacked anywhere, the package's game starts on its own data; its man page
# is a valid gzip stream.
dpkg-deb -x "$package" "$work/root"
gzip -t "$work/root/usr/share/man/man6/pivolta.6.gz" || fail "the packed man page is not valid gzip"
start_installed_game "$work/root/usr/bin/pivolta" >"$work/run.log"
grep -q '^screen=29 ' "$work/run.log" || fail "the packaged game did not reach the mode selection: $(cat "$work/run.log")"
expect_window_opens "$work/root/usr/bin/pivolta" "the packaged game"

finish
