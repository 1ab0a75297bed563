#!/bin/sh
# Installs what is missing, builds QRVN and runs every test: natively, again under
# AddressSanitizer and UndefinedBehaviorSanitizer (where any finding fails the run), then
# cross-built for 64-bit and 32-bit Windows with mingw-w64 and run under Wine, in a Wine
# prefix of its own (made on first use in the temporary folder) on an X display of its
# own, so nothing of yours is read or changed. Says how long each part took.
set -eu
cd "$(dirname "$0")/.."
sh scripts/install-packages.sh

run_suite() {
    started=$(date +%s)
    build=$1; jobs=$2; shift 2
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug "$@" >/dev/null
    cmake --build "$build"
    (cd "$build" && ctest --output-on-failure --timeout 300 -j "$jobs")
    echo "== $build: $(($(date +%s) - started)) s"
}

run_suite build 2

# Any sanitizer finding aborts the program that made it, the build-time drawing tool
# included, and so fails the run. Leak checking is off: LeakSanitizer's tracer crashes on
# the threads of Qt programs on this kind of machine, which would fail every run.
(
    export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    run_suite build-asan 2 -DQRVN_SANITIZE=ON
)

# Wine: a prefix of the run's own, made in the temporary folder and removed at the end
# (or the one QRVN_WINEPREFIX names), and one wineserver kept running for the whole run,
# so no test pays for starting Wine afresh.
started=$(date +%s)
own_prefix=false
if [ -z "${QRVN_WINEPREFIX:-}" ]; then
    QRVN_WINEPREFIX=$(mktemp -d "${TMPDIR:-/tmp}/qrvn-wine.XXXXXX")
    own_prefix=true
fi
export QRVN_WINEPREFIX WINEPREFIX="$QRVN_WINEPREFIX" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wine32=false
dpkg-query -W -f='${Status}' wine32:i386 2>/dev/null | grep -q "install ok installed" && wine32=true

n=90; while [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 & xvfb=$!
cleanup() {
    wineserver -k 2>/dev/null || true
    kill $xvfb 2>/dev/null || true
    if $own_prefix; then rm -rf "$QRVN_WINEPREFIX"; fi
}
trap cleanup EXIT
export DISPLAY=":$n"
i=0; until xdpyinfo >/dev/null 2>&1 || [ $i -ge 50 ]; do sleep 0.1; i=$((i + 1)); done

# Wine's own background programs start with the first program and live as long as the
# server: started here, they hold no test's output open, which CTest would wait for.
wineserver -p
wine wineboot --init </dev/null >/dev/null 2>&1
echo "== Wine prefix and server: $(($(date +%s) - started)) s"

# One test program at a time: the registry of the prefix is shared by all of them.
run_suite build-win64 1 -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake"
if $wine32; then
    run_suite build-win32 1 -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-i686.cmake"
else
    echo "No 32-bit Wine: the 32-bit build is made, its tests are not run."
    cmake -S . -B build-win32 -G Ninja -DCMAKE_BUILD_TYPE=Debug \
        -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-i686.cmake" >/dev/null
    cmake --build build-win32
fi
