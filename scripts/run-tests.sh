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
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    run_suite build-asan -DQRVN_SANITIZE=ON
