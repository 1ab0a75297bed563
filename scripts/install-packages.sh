#!/bin/sh
# Installs the Debian 12 packages that building, running and testing QRVN need.
set -eu
packages="cmake g++ ninja-build pkg-config qt6-base-dev qt6-base-dev-tools libqt6test6 libgl-dev
  libbenchmark-dev fonts-wine xvfb xdotool x11-utils imagemagick"
missing=""
for p in $packages; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing
