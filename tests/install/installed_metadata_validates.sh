#!/bin/sh
# installed_metadata_validates.sh BUILD: the desktop entry and the AppStream
# metadata pass their validators as installed, the metadata's launchable is
# the installed desktop entry, and each screenshot it names is installed with
# the size it declares.
. "$(dirname "$0")/common.sh"
build="$1"
prefix="$work/prefix"
install_into "$build" "$prefix"

desktop="$prefix/share/applications/pivolta.desktop"
metainfo="$prefix/share/metainfo/io.github.pivolta.pivolta.metainfo.xml"
expect_file "$desktop"
expect_file "$metainfo"

desktop-file-validate "$desktop" >"$work/desktop.log" 2>&1 || fail "desktop-file-validate: $(cat "$work/desktop.log")"
[ -s "$work/desktop.log" ] && fail "desktop-file-validate has remarks: $(cat "$work/desktop.log")"
# --strict fails on warnings and infos too; the network is never asked.
appstreamcli validate --no-net --strict "$metainfo" >"$work/metainfo.log" 2>&1 ||
  fail "appstreamcli validate: $(cat "$work/metainfo.log")"
# The tree check also finds the desktop entry the launchable names.
appstreamcli validate-tree --no-net --strict "$prefix" >"$work/tree.log" 2>&1 ||
  fail "appstreamcli validate-tree: $(cat "$work/tree.log")"

# The file is named after the component it describes.
grep -q '<id>io.github.pivolta.pivolta</id>' "$metainfo" || fail "the metainfo's id is not its file name"
grep -q '<binary>pivolta</binary>' "$metainfo" && [ -x "$prefix/bin/pivolta" ] ||
  fail "the metainfo does not provide the installed program"

# Every screenshot is published under its installed file name: the address's
# last part names a picture in share/doc/pivolta/screenshots of the size given.
sed -n 's|.*<image[^>]*width="\([0-9]*\)" height="\([0-9]*\)"[^>]*>\(.*\)</image>.*|\1 \2 \3|p' "$metainfo" \
  >"$work/images.txt"
[ -s "$work/images.txt" ] || fail "the metainfo names no screenshot"
while read -r width height address; do
  case "$address" in
    https://*) ;;
    *) fail "screenshot address $address is not a web address" ;;
  esac
  picture="$prefix/share/doc/pivolta/screenshots/${address##*/}"
  if [ -f "$picture" ]; then
    [ "$(png_size "$picture")" = "$width x $height" ] ||
      fail "$picture is $(png_size "$picture"), the metainfo says $width x $height"
  else
    fail "the screenshot $address is not installed as $picture"
  fi
done <"$work/images.txt"

finish
