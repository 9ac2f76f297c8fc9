#!/usr/bin/env bash
# Installs what is needed, builds, and runs every test, as CI does: the plain build (every test,
# the layer check and the replay of the fuzz targets' committed inputs among them, then a short
# run of every benchmark), the AddressSanitizer + UndefinedBehaviorSanitizer build of the tests,
# the ThreadSanitizer build of the threaded tests, and (with clang) each fuzz target for a
# bounded time (scripts/fuzz.sh). Every build treats warnings as errors and prints them; each
# stage builds only what it runs.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
bash scripts/install-deps.sh

jobs=${KZ16_JOBS:-$(nproc)} # KZ16_JOBS: fewer on a shared machine
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS=suppressions=$root/tests/sanitizer/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1:suppressions=$root/tests/sanitizer/tsan.supp

build() { # <dir> [targets...]: the compiler's warnings and errors are printed
    local dir=$1
    shift
    local targets=()
    [ $# -gt 0 ] && targets=(--target "$@")
    if ! cmake --build "$dir" -j "$jobs" "${targets[@]}" >"$dir/build.log" 2>&1; then
        cat "$dir/build.log"
        exit 1
    fi
    grep -i -A3 "warning" "$dir/build.log" || true
}
stage() { echo "== $1 (at $SECONDS s)"; }
# KZ16_PRUNE_BUILDS=1 (CI): a stage's build folder goes once it has run, so that the builds'
# disk use does not add up on a small disk.
prune() { [ "${KZ16_PRUNE_BUILDS:-0}" = 1 ] && rm -rf "$1" || true; }
run_ctest() { ctest --test-dir "$1" --output-on-failure -j "$jobs" --timeout 300 --no-tests=error "${@:2}"; }

# Line tables only, light optimization and lld keep the three builds quick; the test programs'
# own sources are not optimized in the plain build. The address-sanitizer build
# compiles the QML when it is loaded and runs each test program as one ctest test, since a start
# costs most there.
link=(-DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld -DCMAKE_SHARED_LINKER_FLAGS=-fuse-ld=lld)

stage "plain build"
bash scripts/configure.sh build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo "${link[@]}" \
    "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG" "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG" \
    -DKZ16_TEST_COMPILE_OPTIONS=-O0
build build/release
run_ctest build/release

stage "benchmarks (smoke run)"
for b in build/release/benchmarks/bench_*; do
    [ -x "$b" ] || continue
    "$b" --benchmark_min_time=0.01 >/dev/null 2>&1 || { echo "$b failed"; exit 1; }
    echo "ran $(basename "$b")"
done
prune build/release

stage "address + undefined sanitizer build"
bash scripts/configure.sh build/asan -DCMAKE_BUILD_TYPE=Debug -DKZ16_SANITIZE=address,undefined \
    -DKZ16_BUILD_BENCHMARKS=OFF -DKZ16_QML_CACHEGEN=OFF -DKZ16_CTEST_BY_PROGRAM=ON "${link[@]}" \
    "-DCMAKE_C_FLAGS_DEBUG=-O0 -g1" "-DCMAKE_CXX_FLAGS_DEBUG=-O0 -g1"
build build/asan kz16_tests
run_ctest build/asan
prune build/asan

stage "thread sanitizer build (threaded tests)"
bash scripts/configure.sh build/tsan -DCMAKE_BUILD_TYPE=Debug -DKZ16_SANITIZE=thread \
    -DKZ16_BUILD_BENCHMARKS=OFF "${link[@]}" "-DCMAKE_C_FLAGS_DEBUG=-O0 -g1" "-DCMAKE_CXX_FLAGS_DEBUG=-O0 -g1"
build build/tsan kz16_threads_tests
run_ctest build/tsan -L threads
prune build/tsan

if command -v clang++ >/dev/null; then
    stage "fuzzers"
    # Every target briefly, all at once, from its committed inputs (scripts/fuzz.sh).
    bash scripts/fuzz.sh "${KZ16_FUZZ_SECONDS:-30}"
fi
echo "all tests passed in $SECONDS s"
