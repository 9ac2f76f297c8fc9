#!/usr/bin/env bash
# fuzz.sh [seconds]: builds every fuzz target with clang in build/fuzz and runs them all at once,
# each for the given time (default 600) from its committed inputs and its corpus in the build
# folder, KZ16_FUZZ_PARALLEL targets at a time (default: all). Writes build/fuzz/report.md with
# each target's executions, executions per second and peak memory, and fails when a target
# finds a fault (a crash, a leak, a time-out or memory growing past the limit).
# scripts/test.sh runs it briefly; a long run is `scripts/fuzz.sh 3600`.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
jobs=${KZ16_JOBS:-$(nproc)}
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

bash scripts/configure.sh build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DKZ16_BUILD_FUZZERS=ON \
    -DKZ16_SANITIZE=address,undefined -DKZ16_BUILD_TESTS=OFF -DKZ16_BUILD_BENCHMARKS=OFF \
    -DKZ16_BUILD_APP=OFF
if ! cmake --build build/fuzz -j "$jobs" --target kz16_fuzzers >build/fuzz/build.log 2>&1; then
    cat build/fuzz/build.log
    exit 1
fi
grep -i -A3 "warning" build/fuzz/build.log || true

mapfile -t lines <build/fuzz/fuzz/fuzzers.txt
parallel=${KZ16_FUZZ_PARALLEL:-${#lines[@]}}
report=build/fuzz/report.md
printf '| target | executions | per second | peak MB |\n|---|---:|---:|---:|\n' >"$report"
failed=0

# Runs one target for the given time; its final figures go to <corpus>.log.
run() { # <fuzzer> <inputs> [flags...]
    local name corpus
    name=$(basename "$1")
    corpus=build/fuzz/corpus/$name
    mkdir -p "$corpus"
    "$1" -max_total_time="$seconds" -timeout=25 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$corpus/" "${@:3}" "$corpus" "$2" >"$corpus.log" 2>&1
}
# Reads a target's figures from its log into the report; false when it found a fault.
collect() { # <name> <exit status>
    local log=build/fuzz/corpus/$1.log
    local runs speed rss
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
    rss=$(sed -n 's/^stat::peak_rss_mb: *//p' "$log" | tail -1)
    printf '| %s | %s | %s | %s |\n' "$1" "${runs:-?}" "${speed:-?}" "${rss:-?}" >>"$report"
    if [ "$2" -ne 0 ]; then
        tail -50 "$log"
        echo "$1 found a fault: fix it and commit the input it wrote to build/fuzz/corpus/$1/"
        echo "(crash-..., leak-..., timeout-... or oom-...) as fuzz/.../inputs/$1/fault-<what broke>"
        return 1
    fi
    echo "fuzzed $1 for ${seconds}s: ${runs:-?} executions, ${speed:-?} per second"
}

for ((first = 0; first < ${#lines[@]}; first += parallel)); do
    pids=()
    names=()
    for line in "${lines[@]:first:parallel}"; do
        read -r fuzzer inputs flags <<<"$line"
        # shellcheck disable=SC2086 # the target's flags, one word each
        run "$fuzzer" "$inputs" $flags &
        pids+=($!)
        names+=("$(basename "$fuzzer")")
    done
    for i in "${!pids[@]}"; do
        status=0
        wait "${pids[$i]}" || status=$?
        collect "${names[$i]}" "$status" || failed=1
    done
done
cat "$report"
exit "$failed"
