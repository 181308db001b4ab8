#!/usr/bin/env bash
# A long soak outside CI: the gesture soak, or with --lifecycle the lifecycle test (host calls and
# operator input against a control built afresh), over many seeds.
#   scripts/soak.sh [SEEDS [EVENTS]]   e.g. scripts/soak.sh 1-200 10000 (defaults 1-100 and 10000)
#   scripts/soak.sh --lifecycle [SEEDS [STEPS]]   e.g. scripts/soak.sh --lifecycle 1-500 300
#                                                 (defaults 1-200 and 500)
#   SOAK_BUILD=build/sanitize scripts/soak.sh   runs an existing sanitizer build instead
#   SOAK_JOBS=2 scripts/soak.sh                 shards (and build jobs) on a shared machine
# The seeds are split into one shard per core (or SOAK_JOBS); each shard prints its own result.
set -euo pipefail
cd "$(dirname "$0")/.."
lebenszyklus=false
if [ "${1:-}" = --lifecycle ]; then
  lebenszyklus=true
  shift
fi
if $lebenszyklus; then
  ziel=test_app filter='Seeds/Lebenszyklus.*'
  export SHIFTSELECT_LIFECYCLE_SEEDS=${1:-1-200} SHIFTSELECT_LIFECYCLE_STEPS=${2:-500}
else
  ziel=test_soak filter='Seeds/GestenSoak.*'
  export SHIFTSELECT_SOAK_SEEDS=${1:-1-100} SHIFTSELECT_SOAK_EVENTS=${2:-10000}
fi
scripts/install-deps.sh
build=${SOAK_BUILD:-build/release}
if [ -z "${SOAK_BUILD:-}" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >&2
  cmake --build "$build" -j "${SOAK_JOBS:-$(nproc)}" --target "$ziel" >&2
fi
export QT_QPA_PLATFORM=offscreen
shards=${SOAK_JOBS:-$(nproc)}
status=0
pids=()
for ((i = 0; i < shards; i++)); do
  GTEST_TOTAL_SHARDS=$shards GTEST_SHARD_INDEX=$i \
    "$build/tests/$ziel" --gtest_filter="$filter" --gtest_brief=1 \
    >"$build/soak-shard-$i.log" 2>&1 &
  pids+=($!)
done
for ((i = 0; i < shards; i++)); do
  if wait "${pids[$i]}"; then echo "shard $i: passed"; else echo "shard $i: FAILED (see $build/soak-shard-$i.log)"; status=1; fi
done
exit $status
