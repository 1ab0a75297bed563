#!/bin/sh
# Installs what is missing, builds QRVN and runs every test: natively; the Debian package
# built, installed with apt-get, run, saved with and purged; again under AddressSanitizer
# and UndefinedBehaviorSanitizer (where any finding fails the run); the profile engine's
# fuzz target for a minute; then cross-built for 64-bit and 32-bit Windows with mingw-w64
# and run under Wine, in a Wine prefix of its own (made on first use in the temporary
# folder) on an X display of its own, so none of your settings or Wine files is read or
# changed. Says how long each part took.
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

# The Debian package: built optimised and checked, installed with apt-get, run as a user
# runs it, removed; nothing of it may be left.
started=$(date +%s)
sh tests/package/cycle.sh build-release/screenshots
echo "== package: $(($(date +%s) - started)) s"

# Any sanitizer finding aborts the program that made it, the build-time drawing tool
# included, and so fails the run. Leak checking is off: LeakSanitizer's tracer crashes on
# the threads of Qt programs on this kind of machine, which would fail every run.
(
    export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    run_suite build-asan 2 -DQRVN_SANITIZE=ON
)

# The profile engine's fuzz target (clang, libFuzzer), for a minute from the seed corpus
# in the tree; what it finds on the way stays in build-fuzz, and its output in
# build-fuzz/fuzz.log, shown when it finds a fault.
started=$(date +%s)
cmake -S tests/fuzz -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 >/dev/null
cmake --build build-fuzz
mkdir -p build-fuzz/corpus
if ! build-fuzz/fuzz_profile -max_total_time=60 -timeout=10 -dict=tests/fuzz/profile.dict \
        -artifact_prefix=build-fuzz/ build-fuzz/corpus tests/fuzz/corpus >build-fuzz/fuzz.log 2>&1; then
    tail -n 40 build-fuzz/fuzz.log
    exit 1
fi
grep '^Done' build-fuzz/fuzz.log
echo "== build-fuzz: $(($(date +%s) - started)) s"

# Wine: a prefix and an X display of the run's own, one wineserver for the whole run.
started=$(date +%s)
. scripts/wine-session.sh
wine32=false
dpkg-query -W -f='${Status}' wine32:i386 2>/dev/null | grep -q "install ok installed" && wine32=true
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
