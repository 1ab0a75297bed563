#!/bin/sh
# Installs the Debian 12 packages that building, running and testing QRVN need: the Linux
# build, and the Windows builds (mingw-w64) with Wine to run their tests, 32-bit Wine
# included (from Debian's i386 architecture, added when missing), and clang with its
# libFuzzer for the profile engine's fuzz target.
set -eu
packages="cmake g++ ninja-build pkg-config qt6-base-dev qt6-base-dev-tools libqt6test6 libgl-dev
  libxcb1-dev libbenchmark-dev doctest-dev fonts-wine xvfb xdotool x11-utils imagemagick python3
  g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix wine wine64 wine32:i386
  clang-14 libclang-rt-14-dev"
missing=""
for p in $packages; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
if ! dpkg --print-foreign-architectures | grep -qx i386; then
    $sudo dpkg --add-architecture i386
fi
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing
