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
own_prefix=false
if [ -z "${QRVN_WINEPREFIX:-}" ]; then
    QRVN_WINEPREFIX=$(mktemp -d "${TMPDIR:-/tmp}/qrvn-wine-bench.XXXXXX")
    own_prefix=true
fi
export QRVN_WINEPREFIX WINEPREFIX="$QRVN_WINEPREFIX" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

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

wineserver -p
wine wineboot --init </dev/null >/dev/null 2>&1
status=0
sh "$scripts/wine-run.sh" "$@" || status=$?
exit $status
