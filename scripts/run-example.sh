#!/bin/sh
# Installs what is missing, builds QRVN and runs it on the bundled example: a copy of
# examples/Custom Fields.ini in a temporary folder, with the settings in a temporary
# config folder, so nothing of yours is read or changed.
#   scripts/run-example.sh          the custom-field data window (QRVN InitData)
#   scripts/run-example.sh start    the start-instructions window (QRVN without arguments)
# Without a display it runs under Xvfb, saves a screenshot once the window is up, ends
# the program and says where the screenshot is.
set -eu
cd "$(dirname "$0")/.."
sh scripts/install-packages.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build --target QRVN

work=$(mktemp -d)
cp "examples/Custom Fields.ini" "$work/"
mkdir -p "$work/config/QRVN" "$work/runtime"
chmod 700 "$work/runtime"
printf '[Settings]\nPath=%s\nDIZuduzInterface=False\n' "$work" > "$work/config/QRVN/QRVN.conf"
export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
case "${1:-}" in
    start) set -- ;;
    *) set -- InitData ;;
esac
echo "Example folder: $work (settings in $work/config/QRVN/QRVN.conf)"

if [ -n "${DISPLAY:-}" ]; then
    exec ./build/QRVN "$@"
fi

n=90; while [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 & xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
export DISPLAY=":$n"
i=0; until xdpyinfo >/dev/null 2>&1 || [ $i -ge 50 ]; do sleep 0.1; i=$((i + 1)); done
./build/QRVN "$@" & app=$!
i=0; until xdotool search --onlyvisible --pid "$app" >/dev/null 2>&1 || [ $i -ge 100 ]; do sleep 0.1; i=$((i + 1)); done
sleep 1
import -window root "$work/QRVN.png"
kill "$app" 2>/dev/null || true
wait "$app" 2>/dev/null || true
echo "No display: ran QRVN under Xvfb. Screenshot: $work/QRVN.png"
