#!/usr/bin/env bash
# Installs what is needed, builds the program and starts the KZ16 Controller (on the virtual
# device unless a KZ16 or kz16-simulator is connected).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# The plain build of scripts/test.sh, of which only the program is built here.
bash scripts/configure.sh build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build/release -j "$(nproc)" --target kz16-controller >build/release/build.log 2>&1 ||
    { cat build/release/build.log; exit 1; }

app=build/release/app/kz16-controller
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1600x1000x24" "$app" "$@"
fi
exec "$app" "$@"
