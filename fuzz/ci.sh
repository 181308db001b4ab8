#!/usr/bin/env bash
# The short fuzzing step of CI: every target for 20 s from the seed corpus (about two minutes in all).
# Skipped with a note when clang or its fuzzer runtime is not installed.
set -uo pipefail
cd "$(dirname "$0")/.."
if ! command -v clang++ >/dev/null || ! ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1; then
  echo "fuzz/ci.sh: clang with libFuzzer not installed, fuzzing skipped"
  exit 0
fi
FUZZ_BUILD_DIR=${FUZZ_BUILD_DIR:-build/fuzz} exec fuzz/run.sh "${FUZZ_CI_SECONDS:-20}"
