#!/bin/sh
# The Debian package's whole life on this machine: built and checked (scripts/package.sh
# deb), installed with apt-get as a user installs a downloaded package, the installed qrvn
# found on the PATH and run as a user runs it on the bundled example (the end-to-end
# scenario example_saved), then purged; afterwards nothing the package put on the machine
# is left, and nothing that was there before it is gone.
#
#   cycle.sh SCREENSHOTS
# Runs as root, or as a user who may use sudo.
set -eu
shots=$(realpath -m "$1")
cd "$(dirname "$0")/../.."
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

installed() { dpkg-query -W -f='${Status}' qrvn 2>/dev/null | grep -q "install ok installed"; }

# A qrvn the machine's user installed is theirs: this test would remove it.
if installed; then
    echo "SKIPPED: qrvn $(dpkg-query -W -f='${Version}' qrvn) is installed here, and this test would remove it."
    exit 0
fi

sh scripts/package.sh deb
deb=$(ls build-release/qrvn_*.deb)
work=$(mktemp -d "${TMPDIR:-/tmp}/qrvn-cycle.XXXXXX")
purge() { $sudo env DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq qrvn >"$work/purge.log" 2>&1; }
# However the test ends, the package does not stay.
trap 'if installed; then purge || true; fi; rm -rf "$work"' EXIT
trap 'exit 1' HUP INT TERM

# Every path the package holds, and whether each was there before it.
dpkg-deb --fsys-tarfile "$deb" | tar -t | sed -e 's|^\./|/|' -e 's|/$||' | grep -v '^/\?$' >"$work/paths"
while read -r path; do
    if [ -e "$path" ]; then echo "$path"; fi
done <"$work/paths" >"$work/before"

echo "== apt-get install ./$deb"
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "./$deb" >"$work/install.log" 2>&1 ||
    { cat "$work/install.log"; echo "FAIL: apt-get could not install $deb" >&2; exit 1; }
installed || { echo "FAIL: apt-get ran, but dpkg does not list qrvn as installed" >&2; exit 1; }
[ "$(dpkg -S "$(command -v qrvn)" 2>/dev/null)" = "qrvn: /usr/bin/qrvn" ] ||
    { echo "FAIL: the qrvn on the PATH, $(command -v qrvn || echo none), is not the package's" >&2; exit 1; }

# The classic faces found through the package's fontconfig file, where Wine's font package
# put them.
face=$(fc-match -f '%{file}' 'MS Sans Serif')
[ "$face" = /usr/share/wine/fonts/ms_sans_serif.ttf ] ||
    { echo "FAIL: with qrvn installed, fontconfig gives $face for MS Sans Serif" >&2; exit 1; }

sh tests/e2e/e2e.sh example_saved "$(command -v qrvn)" - "$shots"

echo "== apt-get purge qrvn"
purge || { cat "$work/purge.log"; echo "FAIL: apt-get could not remove qrvn" >&2; exit 1; }
! installed || { echo "FAIL: qrvn is still installed after its purge" >&2; exit 1; }
dpkg-query -W qrvn >/dev/null 2>&1 && { echo "FAIL: dpkg still knows qrvn after its purge" >&2; exit 1; }
while read -r path; do
    if grep -qxF "$path" "$work/before"; then
        [ -e "$path" ] || echo "FAIL: $path was there before qrvn was installed, and is gone"
    else
        [ ! -e "$path" ] && [ ! -L "$path" ] || echo "FAIL: $path is left after qrvn was removed"
    fi
done <"$work/paths" >"$work/left"
if [ -s "$work/left" ]; then
    cat "$work/left" >&2
    exit 1
fi
echo "== the package installed, ran, saved and went, leaving nothing: $(wc -l <"$work/paths") paths checked"
