#!/usr/bin/env bash
# A long soak: the gesture soak over many seeds and events, outside CI.
#   scripts/soak.sh [SEEDS [EVENTS]]   e.g. scripts/soak.sh 1-200 10000 (defaults 1-100 and 10000)
#   SOAK_BUILD=build/sanitize scripts/soak.sh   runs an existing sanitizer build instead
#   SOAK_JOBS=2 scripts/soak.sh                 shards (and build jobs) on a shared machine
# The seeds are split into one shard per core (or SOAK_JOBS); each shard prints its own result.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
build=${SOAK_BUILD:-build/release}
if [ -z "${SOAK_BUILD:-}" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >&2
  cmake --build "$build" -j "${SOAK_JOBS:-$(nproc)}" --target test_soak >&2
fi
export QT_QPA_PLATFORM=offscreen SHIFTSELECT_SOAK_SEEDS=${1:-1-100} SHIFTSELECT_SOAK_EVENTS=${2:-10000}
shards=${SOAK_JOBS:-$(nproc)}
status=0
pids=()
for ((i = 0; i < shards; i++)); do
  GTEST_TOTAL_SHARDS=$shards GTEST_SHARD_INDEX=$i \
    "$build/tests/test_soak" --gtest_filter='Seeds/GestenSoak.*' --gtest_brief=1 \
    >"$build/soak-shard-$i.log" 2>&1 &
  pids+=($!)
done
for ((i = 0; i < shards; i++)); do
  if wait "${pids[$i]}"; then echo "shard $i: passed"; else echo "shard $i: FAILED (see $build/soak-shard-$i.log)"; status=1; fi
done
exit $status
