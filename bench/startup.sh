#!/bin/sh
# Start-up to the first window shown: the start window, the data window (on the bundled
# example) and the data window's content alone, against a bare window built the same way,
# in one run, on an X display of its own; under Wine for a Windows build.
#   sh bench/startup.sh build-bench [ROUNDS]
#   sh bench/startup.sh build-bench-win64 [ROUNDS]
set -eu
build=$(cd "$1" && pwd)
rounds=${2:-20}
root=$(cd "$(dirname "$0")/.." && pwd)
scripts="$root/scripts"
if [ -e "$build/QRVN.exe" ]; then
    . "$scripts/wine-session.sh"
    windows() { echo "Z:$1" | tr / '\\'; }
    key='HKCU\Software\VB and VBA Program Settings\QRVN\Settings'
    wine reg add "$key" /v Path /t REG_SZ /d "$(windows "$root/examples")" /f >/dev/null 2>&1
    wine reg add "$key" /v DIZuduzInterface /t REG_SZ /d False /f >/dev/null 2>&1
    program=$(windows "$build/QRVN.exe")
    sh "$scripts/wine-run.sh" "$build/bench/bench_startup.exe" "$rounds" "$program" "$program InitData" \
        "$(windows "$build/bench/bare_data_window.exe") $(windows "$root/examples")" \
        "$(windows "$build/bench/bare_window.exe")"
else
    work=$(mktemp -d)
    xvfb=""
    trap 'if [ -n "$xvfb" ]; then kill "$xvfb"; fi; rm -rf "$work"' EXIT
    trap 'exit 1' HUP INT TERM
    . "$scripts/private-display.sh"
    mkdir -p "$work/config/QRVN" "$work/runtime"
    chmod 700 "$work/runtime"
    printf '[Settings]\nPath=%s\nDIZuduzInterface=False\n' "$root/examples" >"$work/config/QRVN/QRVN.conf"
    export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb
    "$build/bench/bench_startup" "$rounds" "$build/qrvn" "$build/qrvn InitData" \
        "$build/bench/bare_data_window $root/examples" "$build/bench/bare_window"
fi
