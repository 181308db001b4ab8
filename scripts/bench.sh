#!/usr/bin/env bash
# Builds the benchmarks (the shipped Release configuration, in build-bench/ at the top of the tree, with at most
# BENCH_JOBS compile jobs, 6 unless set) and runs them all. Each prints its figures as ratios
# against references measured in the same run, with the goal each is held to: instructions counted
# under callgrind (valgrind), and wall and process CPU time as the median of the per-round ratios
# of rounds that run figure and reference in turn.
#   scripts/bench.sh [--quick]    (--quick: fewer rounds and starts, for a first look)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
build=build-bench
jobs=${BENCH_JOBS:-6}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSHIFTSELECT_BENCH=ON >/dev/null
cmake --build "$build" -j "$jobs" --target scan_bench panel_bench start_bench
rounds=5 starts=21
if [ "${1:-}" = --quick ]; then rounds=1 starts=5; fi
export QT_QPA_PLATFORM=offscreen
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "== 1. scan against a plain readdir of the same folders"
"$build/bench/scan_bench" --runden="$rounds"
echo
echo "== 2-4. the control in process: peak memory over 1000 openings; glide tick (at four widths),"
echo "        drag step, full frame, day taps, opening; glide tick and drag step on the Qt Quick face"
echo "        too, with their ratio to the widget face"
"$build/bench/panel_bench" --runden="$rounds"
echo
echo "== 5. the panel program's start to its first painted frame, and its peak resident size,"
echo "        on both faces (--quick against the widget panel) and on archives of 0 to 100,000 files"
"$build/bench/start_bench" "$starts"
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
