#!/usr/bin/env bash
# Installs what is needed, builds, and runs every test: the plain build, the
# AddressSanitizer + UndefinedBehaviorSanitizer build, the ThreadSanitizer build
# of the threaded tests, and (with clang) each fuzz target for a bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
bash scripts/install-deps.sh

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS=suppressions=$root/tests/sanitizer/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1:suppressions=$root/tests/sanitizer/tsan.supp

configure() { # <dir> <cmake args...>
    local dir=$1
    shift
    [ -f "$dir/build.ninja" ] || cmake -S . -B "$dir" -G Ninja -Wno-dev "$@" >/dev/null
}
build() { # <dir>: prints the compiler's output only when the build fails
    cmake --build "$1" -j "$jobs" >"$1/build.log" 2>&1 || { cat "$1/build.log"; exit 1; }
}
run_ctest() { ctest --test-dir "$1" --output-on-failure -j "$jobs" --timeout 300 "${@:2}"; }

echo "== plain build"
configure build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo
build build/release
run_ctest build/release

echo "== address + undefined sanitizer build"
configure build/asan -DCMAKE_BUILD_TYPE=Debug -DKZ16_SANITIZE=address,undefined -DKZ16_BUILD_BENCHMARKS=OFF
build build/asan
run_ctest build/asan

echo "== thread sanitizer build (threaded tests)"
configure build/tsan -DCMAKE_BUILD_TYPE=Debug -DKZ16_SANITIZE=thread -DKZ16_BUILD_BENCHMARKS=OFF
build build/tsan
run_ctest build/tsan -L threads --no-tests=ignore

echo "== benchmarks (smoke run)"
for b in build/release/benchmarks/bench_*; do
    [ -x "$b" ] || continue
    "$b" --benchmark_min_time=0.01 >/dev/null 2>&1 || { echo "$b failed"; exit 1; }
    echo "ran $(basename "$b")"
done

if command -v clang++ >/dev/null; then
    echo "== fuzzers"
    configure build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
        -DCMAKE_CXX_COMPILER=clang++ -DKZ16_BUILD_FUZZERS=ON -DKZ16_SANITIZE=address,undefined -DKZ16_BUILD_TESTS=OFF \
        -DKZ16_BUILD_BENCHMARKS=OFF
    build build/fuzz
    # Every target runs for the same bounded time, all at once.
    seconds=${KZ16_FUZZ_SECONDS:-60}
    pids=()
    names=()
    for f in build/fuzz/fuzz/fuzz_*; do
        [ -x "$f" ] || continue
        corpus=build/fuzz/corpus/$(basename "$f")
        mkdir -p "$corpus"
        "$f" -max_total_time="$seconds" -print_final_stats=0 "$corpus" >"$corpus.log" 2>&1 &
        pids+=($!)
        names+=("$f")
    done
    for i in "${!pids[@]}"; do
        name=$(basename "${names[$i]}")
        if ! wait "${pids[$i]}"; then
            tail -50 "build/fuzz/corpus/$name.log"
            echo "$name found a crash"
            exit 1
        fi
        echo "fuzzed $name for ${seconds}s"
    done
fi
echo "all tests passed"
