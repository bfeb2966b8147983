#!/bin/sh
# installed_files.sh BUILD: `cmake --install` puts every file where a Linux
# desktop and the game look for it, and nothing of the build's own.
. "$(dirname "$0")/common.sh"
build="$1"
prefix="$work/prefix"
install_into "$build" "$prefix"

[ -x "$prefix/bin/pivolta" ] || fail "bin/pivolta is not an installed program"
# The window comes from a module in lib/pivolta/; the program itself links no
# SDL, so a headless start never loads it.
expect_file "$prefix/lib/pivolta/pivolta-sdl.so" "the window module"
ldd "$prefix/bin/pivolta" | grep libSDL2 && fail "the installed program links SDL2 itself"

# The data folder is the build's, less the desktop icons and the build stamp.
for name in pivolta.cfg 800x600/bmst.bin wav/0.wav Midi/0.mid Data0.dat; do
  expect_file "$prefix/share/pivolta/$name" "game data"
done
diff -r -x icons -x .stamp "$build/data" "$prefix/share/pivolta" >"$work/data.diff" ||
  fail "share/pivolta differs from the built data folder: $(head -5 "$work/data.diff")"
for stray in icons .stamp; do
  [ -e "$prefix/share/pivolta/$stray" ] && fail "share/pivolta/$stray belongs to the build, not the game"
done

# Icons of the hicolor theme: square RGBA pictures of their folder's size.
for size in 48 128 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/pivolta.png"
  if [ ! -f "$icon" ]; then
    fail "missing icon: $icon"
    continue
  fi
  [ "$(png_size "$icon")" = "$size x $size" ] || fail "$icon is $(png_size "$icon"), not $size x $size"
  file -b "$icon" | grep -q RGBA || fail "$icon has no transparency"
done

# The desktop entry starts the installed program and shows the installed icon.
desktop="$prefix/share/applications/pivolta.desktop"
expect_file "$desktop"
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
icon_name=$(sed -n 's/^Icon=//p' "$desktop")
[ -n "$exec_name" ] && [ -x "$prefix/bin/$exec_name" ] || fail "Exec=$exec_name is not in bin/"
[ -n "$icon_name" ] && [ -f "$prefix/share/icons/hicolor/48x48/apps/$icon_name.png" ] ||
  fail "Icon=$icon_name has no installed icon"

expect_file "$prefix/share/metainfo/io.github.pivolta.pivolta.metainfo.xml"
for shot in board modes; do
  expect_file "$prefix/share/doc/pivolta/screenshots/$shot.png" "screenshot"
done

# The man page: groff reads it without a warning, it has the sections a
# player looks for, and it explains every option the program itself lists.
page="$prefix/share/man/man6/pivolta.6"
expect_file "$page"
if [ -f "$page" ]; then
  groff -man -Tutf8 -ww -z "$page" >"$work/groff.log" 2>&1 || fail "groff cannot read the man page"
  [ -s "$work/groff.log" ] && fail "groff warns about the man page: $(head -3 "$work/groff.log")"
  for section in NAME SYNOPSIS OPTIONS "KEYS AND MOUSE" FILES; do
    grep -q "^\.SH \"\{0,1\}$section\"\{0,1\}\$" "$page" || fail "the man page has no $section section"
  done
  "$prefix/bin/pivolta" --help >"$work/help.txt" 2>&1 || fail "pivolta --help failed"
  options=$(grep -o -- '--[a-z][a-z-]*' "$work/help.txt" | sort -u)
  [ -n "$options" ] || fail "pivolta --help lists no options"
  for option in $options; do
    escaped=$(printf '%s' "$option" | sed 's/-/\\\\-/g')
    grep -q -- "$escaped" "$page" || fail "the man page does not explain $option"
  done
fi

finish
