#!/bin/sh
# Installs what is missing, builds QRVN and runs every test: once in a plain build and once
# under AddressSanitizer and UndefinedBehaviorSanitizer, where any finding fails the run.
set -eu
cd "$(dirname "$0")/.."
sh scripts/install-packages.sh

run_suite() {
    build=$1; shift
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug "$@" >/dev/null
    cmake --build "$build"
    (cd "$build" && ctest --output-on-failure --timeout 300)
}

run_suite build

# Any sanitizer finding aborts the program that made it, the build-time drawing tool
# included, and so fails the run. Leak checking is off: LeakSanitizer's tracer crashes on
# the threads of Qt programs on this kind of machine, which would fail every run.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
run_suite build-asan -DQRVN_SANITIZE=ON
