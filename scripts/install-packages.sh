#!/bin/sh
# Installs the Debian packages named after WHY (a few words saying what needs
# them) that are not installed yet; quiet and quick when all are there.
# Without root it prints the apt-get line to run and fails.
# Usage: install-packages.sh WHY PACKAGE...
set -e
why="$1"
shift
missing=""
for p in "$@"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $p"
  fi
done

[ -z "$missing" ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "$why needs more packages. Run this once, then try again:"
  echo "  sudo apt-get install -y$missing"
  exit 1
fi

echo "Installing:$missing"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
# shellcheck disable=SC2086
apt-get install -y -qq --no-install-recommends $missing >/dev/null
