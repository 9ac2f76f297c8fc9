#!/usr/bin/env bash
# Builds the release tree, runs every benchmark program and prints one table: each figure
# beside the anchor it was measured against in the same run, their ratio, the target and
# whether it is met. The programs' own reports are kept in build/release/bench/.
#
#   scripts/bench.sh [--no-build]
#
# KZ16_JOBS sets the build's jobs (default: every core; fewer on a shared machine),
# KZ16_BENCH_SECONDS how long the running-cost benchmark watches the program (default 10),
# KZ16_BENCH_EVENTS how many events each latency figure times (default 1000).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

tree=build/release
if [ "${1:-}" != "--no-build" ]; then
    bash scripts/configure.sh $tree -DCMAKE_BUILD_TYPE=RelWithDebInfo
    cmake --build $tree -j "${KZ16_JOBS:-$(nproc)}" >$tree/build.log 2>&1 || { cat $tree/build.log; exit 1; }
fi
out=$tree/bench
rm -rf $out
mkdir -p $out
export KZ16_BENCH_SECONDS=${KZ16_BENCH_SECONDS:-10}
export KZ16_BENCH_EVENTS=${KZ16_BENCH_EVENTS:-1000}

xserver() { # <command...>: runs it on a virtual X server of the interface's size
    xvfb-run -a -s "-screen 0 1600x1000x24" "$@"
}
run() { # <report name> <repetitions> <program> [args...]: writes the program's JSON report,
    # with only the aggregates (the median among them) when repeated
    local name=$1 repetitions=$2
    shift 2
    echo "running $name" >&2
    "$@" --benchmark_format=json --benchmark_repetitions="$repetitions" \
        --benchmark_report_aggregates_only="$([ "$repetitions" -gt 1 ] && echo true || echo false)" \
        >"$out/$name.json" 2>"$out/$name.log" ||
        { cat "$out/$name.log" >&2; echo "$name failed" >&2; exit 1; }
}

b=$tree/benchmarks
# The programs that start the interface: on a real X server on each renderer, and offscreen,
# which draws in software only. The running cost is the median of three runs.
run startup.x 1 xserver $b/bench_startup --benchmark_min_time=1
run startup.offscreen 1 env -u DISPLAY -u WAYLAND_DISPLAY $b/bench_startup --benchmark_min_time=1 \
    --benchmark_filter=/software
run running.x 3 xserver $b/bench_running_cost
run latency.x 1 xserver $b/bench_latency
# Every other program, as it stands.
for p in $b/bench_*; do
    name=$(basename "$p")
    case $name in bench_startup | bench_running_cost | bench_latency) continue ;; esac
    run "${name#bench_}" 1 env QT_QPA_PLATFORM=offscreen "$p"
done

# One row per figure: report | benchmark name (a jq regex) | figure counter | anchor counter |
# unit | what the figure is | what the anchor is | target (ratio<=x, ratio>=x, figure<=x or
# "-" for a figure reported beside another).
rows=$(cat <<'EOF'
startup.x|^BM_StartupToFirstFrame/software/|controller_ms|bare_ms|ms|start-up to first frame, X, software|bare window, software|ratio<=1.5
startup.x|^BM_StartupToFirstFrame/opengl/|controller_ms|bare_ms|ms|start-up to first frame, X, OpenGL|bare window, OpenGL|ratio<=1.5
startup.offscreen|^BM_StartupToFirstFrame/software/|controller_ms|bare_ms|ms|start-up to first frame, offscreen|bare window, software|-
startup.x|^BM_StartupToFirstFrame/software/|controller_peak_MiB|bare_peak_MiB|MiB|peak resident memory, X, software|bare window, software|ratio<=1.5
startup.x|^BM_StartupToFirstFrame/opengl/|controller_peak_MiB|bare_peak_MiB|MiB|peak resident memory, X, OpenGL|bare window, OpenGL|ratio<=1.5
startup.offscreen|^BM_StartupToFirstFrame/software/|controller_peak_MiB|bare_peak_MiB|MiB|peak resident memory, offscreen|bare window, software|-
running.x|^BM_MetersStreaming.*_median$|gui_render_cores|one_core|% core|meters at 20 Hz: GUI + render threads, median of 3|one core|ratio<=0.05
running.x|^BM_MetersStreaming.*_median$|gui_cores|one_core|% core|meters at 20 Hz: GUI thread|one core|-
running.x|^BM_MetersStreaming.*_median$|render_cores|one_core|% core|meters at 20 Hz: render thread|one core|-
running.x|^BM_MetersStreaming.*_median$|rasteriser_cores|one_core|% core|meters at 20 Hz: software rasteriser|one core|-
running.x|^BM_MetersStreaming.*_median$|other_cores|one_core|% core|meters at 20 Hz: other threads|one core|-
running.x|^BM_MetersStreaming.*_median$|bare_cores|one_core|% core|bare Qt Quick window, idle|one core|-
running.x|^BM_VirtualDeviceIdle.*_median$|gui_render_cores|one_core|% core|virtual device, idle: GUI + render|one core|ratio<=0.005
running.x|^BM_VirtualDeviceIdle.*_median$|all_cores|one_core|% core|virtual device, idle: whole process|one core|-
latency.x|^BM_KeyPressToWrite|p50_ms|frame_ms|ms|fader key press to write sent, p50|one frame at 60 Hz|ratio<=1
latency.x|^BM_KeyPressToWrite|p99_ms|frame_ms|ms|fader key press to write sent, p99|one frame at 60 Hz|ratio<=1
latency.x|^BM_UnitChangeToScreen|p50_ms|frame_ms|ms|unit change to fader moved, p50|one frame at 60 Hz|ratio<=1
latency.x|^BM_UnitChangeToScreen|p99_ms|frame_ms|ms|unit change to fader moved, p99|one frame at 60 Hz|ratio<=1
protocol|^BM_HostEncodeAgainstMemcpy|codec_ns|memcpy_ns|ns|host encode of a session's frames|memcpy of the same bytes|-
protocol|^BM_HostDecodeAgainstMemcpy|codec_ns|memcpy_ns|ns|host decode of a unit's frames|memcpy of the same bytes|-
device_link|^BM_DatabaseWriteToUnitMemory|writes_per_s|wire_frames_per_s|/s|parameter writes end to end|USB frame rate, a write each|ratio>=1
device_link|^BM_SyncRoundTrip|sync_ms|wire_ms|ms|full sync: request, dump, import, reports|the dump's time on the wire|ratio<=1
device_link|^BM_PadUploadEndToEnd|wire_bytes_per_second|usb_bytes_per_second|B/s|pad upload end to end, pacing off|the USB wire's byte rate|ratio>=1
device_link|^BM_PadDownloadEndToEnd|wire_bytes_per_second|usb_bytes_per_second|B/s|pad download end to end, pacing off|the USB wire's byte rate|ratio>=1
data_files|^BM_LoadScenes|load_ms|read_ms|ms|load a console file of 100 scenes|read of the same file|figure<=50
data_files|^BM_SaveScenes|save_ms|write_ms|ms|save a console file of 100 scenes|write of the same bytes|figure<=50
data_files|^BM_LoadPresets|load_ms|read_ms|ms|load 100 user presets|read of the same files|figure<=50
data_files|^BM_SavePresets|save_ms|write_ms|ms|save a user preset (of 100)|write of the same bytes|figure<=50
data_files|^BM_LoadPadSets|load_ms|read_ms|ms|load nine sound-pad sets|read of the same files|figure<=50
data_files|^BM_SavePadSets|save_ms|write_ms|ms|save a sound-pad set (of nine)|write of the same bytes|figure<=50
audio_decode|^BM_DecodeAgainstAnchor/flac:0/format:4/channels:2/rate:48000|decoder_ms|anchor_ms|ms|import decode of a 10-min WAV|libsndfile alone|ratio<=1.25
audio_decode|^BM_DecodeAgainstAnchor/flac:1/format:4/channels:2/rate:48000|decoder_ms|anchor_ms|ms|import decode of a 10-min FLAC|libsndfile alone|ratio<=1.25
audio_decode|^BM_PeaksOfTheWholeFile/2|peaks_ms|scan_ms|ms|peaks of the 10-min file, stereo|one min/max pass over it|figure<=100
audio_decode|^BM_PeaksOfTheWholeFile/2|first_pass_ms|scan_ms|ms|first read of the freshly decoded file|one min/max pass over it|-
EOF
)

line='%-44s %14s %14s %8s  %-12s %-4s %s\n'
# shellcheck disable=SC2059
printf "$line" figure value anchor ratio target met "the anchor"
printf '%s\n' "$(printf '%.0s-' {1..130})"
met=0
missed=0
while IFS='|' read -r report pattern figure anchor unit what against target; do
    file=$out/$report.json
    values=$(jq -r --arg p "$pattern" --arg f "$figure" --arg a "$anchor" \
        '[.benchmarks[] | select(.name | test($p)) | select(.error_occurred | not)][0]
         | if . == null then "- -" else "\(.[$f] // "-") \(.[$a] // "-")" end' "$file" 2>/dev/null ||
        echo "- -")
    read -r f a <<<"$values"
    if [ "$f" = - ] || [ "$a" = - ]; then
        # shellcheck disable=SC2059
        printf "$line" "$what" - - - "$target" - "not measured"
        missed=$((missed + 1))
        continue
    fi
    scale=1
    [ "$unit" = "% core" ] && scale=100
    read -r fv av ratio verdict <<<"$(awk -v f="$f" -v a="$a" -v s="$scale" -v t="$target" 'BEGIN {
        r = a == 0 ? 0 : f / a
        v = "-"
        if (t != "-") {
            split(t, parts, /<=|>=/)
            limit = parts[2]; of = parts[1] == "figure" ? f : r
            v = (index(t, "<=") ? of <= limit : of >= limit) ? "yes" : "NO"
        }
        printf "%s %s %.3f %s\n", shown(f * s), shown(a * s), r, v }
        function shown(x) { return x >= 1000 || x <= -1000 ? sprintf("%.0f", x) : sprintf("%.4g", x) }')"
    # shellcheck disable=SC2059
    printf "$line" "$what" "$fv $unit" "$av $unit" "$ratio" "$target" "$verdict" "$against"
    case $verdict in yes) met=$((met + 1)) ;; NO) missed=$((missed + 1)) ;; esac
done <<<"$rows"
echo
echo "$met targets met, $missed missed or not measured; reports in $out/"
