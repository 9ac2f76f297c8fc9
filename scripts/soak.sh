#!/usr/bin/env bash
# soak.sh [seconds] [soak-console options...]
# Runs the program's window (on a virtual X server when there is no display) against a
# simulated KZ16 streaming meters for the given time (default 600 s), with random writes from
# both sides and two unplug/replug cycles a minute; prints resident memory once a minute and
# the totals, and fails when a write did not reach the other side, memory grew beyond the
# bound or the interface hung. Too long for CI. A shorter run with more cycles, e.g.
#   scripts/soak.sh 120 --cycles-per-minute 10 --writes-per-second 200
# goes through as many unplugs and writes as a longer one.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
[ $# -gt 0 ] && shift
bash scripts/install-deps.sh
bash scripts/configure.sh build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build/release -j "$(nproc)" --target soak-console >build/release/soak-build.log 2>&1 ||
    { cat build/release/soak-build.log; exit 1; }

soak=(build/release/soak/soak-console --seconds "$seconds" "$@")
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
    exec xvfb-run -a -s "-screen 0 1600x1000x24" "${soak[@]}"
fi
exec "${soak[@]}"
