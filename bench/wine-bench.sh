#!/bin/sh
# Runs a benchmark program of the Windows build under Wine the way the tests run there:
# in a Wine prefix of its own (made in the temporary folder and removed afterwards, or
# the one QRVN_WINEPREFIX names), on an X display of its own (Xvfb), its windows in the
# prefix's virtual desktop, so that they are shown and painted and nothing of yours is
# read or changed. Wine's server and background programs start before the benchmark, so
# their start-up is in no timing.
#   bench/wine-bench.sh build-win64/bench/bench_profile_read.exe --benchmark_repetitions=5
set -eu
scripts=$(cd "$(dirname "$0")/../scripts" && pwd)
. "$scripts/wine-session.sh"
sh "$scripts/wine-run.sh" "$@"
