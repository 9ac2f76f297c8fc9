#!/usr/bin/env bash
# configure.sh <build folder> <cmake arguments...>
# Configures the build folder with Ninja, warnings as errors and, when installed, ccache, and
# configures it again from a fresh cache whenever the arguments differ from the last time, so
# that a flag dropped since then does not linger in the cache.
set -euo pipefail
dir=$1
shift
args=(-G Ninja -Wno-dev -DKZ16_WARNINGS_AS_ERRORS=ON "$@")
if command -v ccache >/dev/null; then
    args+=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
stamp=$dir/kz16-configure-args
if [ -f "$dir/build.ninja" ] && [ "$(cat "$stamp" 2>/dev/null)" = "${args[*]}" ]; then
    exit 0
fi
fresh=()
[ -f "$dir/CMakeCache.txt" ] && fresh=(--fresh)
mkdir -p "$dir"
if ! cmake -S . -B "$dir" "${fresh[@]}" "${args[@]}" >"$dir/configure.log" 2>&1; then
    cat "$dir/configure.log"
    exit 1
fi
printf '%s' "${args[*]}" >"$stamp"
