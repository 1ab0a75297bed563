#!/bin/sh
# Installs the Debian 12 packages that building, running and testing QRVN need: the Linux
# build, and the Windows builds (mingw-w64) with Wine to run their tests, 32-bit Wine
# included (from Debian's i386 architecture, added when missing). Installed without the
# packages they only recommend, so every one a script or test calls is named here (xauth,
# which xvfb-run needs and xvfb only recommends), and so is libxkbcommon-dev, which Qt's
# CMake files look for at every configure. Fonts: DejaVu for the faces the tests name and
# for Greek; VL Gothic, a small Japanese face, so that Japanese text has glyphs on both
# builds.
set -eu
packages="cmake g++ ninja-build pkg-config qt6-base-dev qt6-base-dev-tools libqt6test6 libgl-dev
  libxcb1-dev libxkbcommon-dev libbenchmark-dev doctest-dev fontconfig fonts-wine fonts-dejavu-core
  fonts-vlgothic xvfb xauth xdotool x11-utils imagemagick python3 at-spi2-core dbus python3-pyatspi
  g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix wine wine64 wine32:i386"
# Debian's tools that make the package and check it.
packages="$packages dpkg-dev file lintian desktop-file-utils appstream"
# clang with its libFuzzer, for the profile engine's fuzz target.
packages="$packages clang-14 libclang-rt-14-dev"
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
