#!/usr/bin/env bash
# Builds the libFuzzer targets with clang: fuzz/bauen.sh DIR TARGET… (fuzz/run.sh and fuzz/ci.sh).
set -uo pipefail
cd "$(dirname "$0")/.."
dir=$1; shift
ziele=$(for t in "$@"; do echo "--target fuzz_$t"; done)
CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DSHIFTSELECT_FUZZ=ON -DBUILD_TESTING=OFF >/dev/null || exit 1
# shellcheck disable=SC2086
cmake --build "$dir" -j "${FUZZ_JOBS:-6}" $ziele >/dev/null ||
  { cmake --build "$dir" -j 1 $ziele 2>&1 | tail -30; exit 1; }
