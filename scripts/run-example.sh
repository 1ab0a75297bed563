#!/bin/sh
# Installs what is missing, builds QRVN and runs it on the bundled example: a copy of
# examples/Custom Fields.ini in a temporary folder, with the settings in a store of the
# run's own, so nothing of yours is read or changed.
#   scripts/run-example.sh                  the custom-field data window (QRVN InitData)
#   scripts/run-example.sh start            the start-instructions window (QRVN alone)
#   scripts/run-example.sh windows [start]  the same with QRVN.exe, the Windows program,
#                                           under Wine in a Wine prefix of the run's own,
#                                           removed at the end (it takes 1.3 GB)
# Without a display it runs under Xvfb, saves a screenshot once the window is up, ends
# the program and says where the screenshot is.
set -eu
cd "$(dirname "$0")/.."
sh scripts/install-packages.sh

windows=false
if [ "${1:-}" = "windows" ]; then
    windows=true
    shift
fi
case "${1:-}" in
    start) set -- ;;
    *) set -- InitData ;;
esac

work=$(mktemp -d)
cp "examples/Custom Fields.ini" "$work/"
echo "Example folder: $work"

xvfb=""
prefix=""
cleanup() {
    if [ -n "$prefix" ]; then
        WINEPREFIX="$prefix" wineserver -k 2>/dev/null || true
        WINEPREFIX="$prefix" wineserver -w 2>/dev/null || true
        rm -rf "$prefix"
        echo "Removed the run's Wine prefix"
    fi
    if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; fi
}
trap cleanup EXIT
trap 'exit 1' HUP INT TERM

if $windows; then
    cmake -S . -B build-win64 -G Ninja -DCMAKE_BUILD_TYPE=Debug \
        -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" >/dev/null
    cmake --build build-win64 --target QRVN
    program="wine build-win64/QRVN.exe"
else
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null
    cmake --build build --target QRVN
    program="./build/qrvn"
fi

if [ -z "${DISPLAY:-}" ]; then
    . scripts/private-display.sh
    screenshot=true
else
    screenshot=false
fi

# The settings: on Linux a QRVN.conf of the run's own; on Windows the registry key the
# add-in writes, in the run's own Wine prefix (Wine shows the Linux folder as drive Z:).
if $windows; then
    prefix="$work/wine"
    export WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    echo "Making a Wine prefix for the run in $WINEPREFIX"
    # Plain wineboot: the first Wine program boots the prefix itself (see wine-session.sh).
    wine wineboot >/dev/null 2>&1
    sh scripts/wine-fonts.sh
    key='HKCU\Software\VB and VBA Program Settings\QRVN\Settings'
    wine reg add "$key" /v Path /t REG_SZ /d "Z:$(echo "$work" | tr / '\\')" /f >/dev/null
    wine reg add "$key" /v DIZuduzInterface /t REG_SZ /d False /f >/dev/null
    echo "Settings in the registry key $key of that prefix"
else
    mkdir -p "$work/config/QRVN" "$work/runtime"
    chmod 700 "$work/runtime"
    printf '[Settings]\nPath=%s\nDIZuduzInterface=False\n' "$work" > "$work/config/QRVN/QRVN.conf"
    export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
    # The classic faces, as the installed package's fontconfig file makes the system find
    # them; without it the program draws in the faces that stand in for them.
    printf '<fontconfig><include>/etc/fonts/fonts.conf</include><include>%s</include></fontconfig>\n' \
        "$PWD/resources/fontconfig/61-qrvn-wine-faces.conf" > "$work/fonts.conf"
    export FONTCONFIG_FILE="$work/fonts.conf"
    echo "Settings in $work/config/QRVN/QRVN.conf"
fi

if ! $screenshot; then
    $program "$@"
    exit 0
fi

$program "$@" & app=$!
# The display is the run's own: any window on it is the program's (the start window's
# title is empty, so windows are found by their size, not their name).
i=0; until [ "$(xwininfo -root -children 2>/dev/null | grep -cE ' [0-9]{3}x[0-9]{3}\+')" -gt 0 ] || [ $i -ge 600 ]; do
    sleep 0.1; i=$((i + 1))
done
sleep 2
import -window root "$work/QRVN.png"
kill "$app" 2>/dev/null || true
wait "$app" 2>/dev/null || true
echo "No display: ran QRVN under Xvfb. Screenshot: $work/QRVN.png"
