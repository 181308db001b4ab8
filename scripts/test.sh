#!/usr/bin/env bash
# Builds and runs the whole test suite: once as a normal build, once under AddressSanitizer and
# UndefinedBehaviorSanitizer. Installs what is missing first.
set -euo pipefail
cd "$(dirname "$0")/.."
# Includes run downwards only; cheap, so before anything is built. The check's own test first.
scripts/check-layers-test.sh
scripts/check-layers.sh
# The glossary explains every frequent German word of the identifiers; as cheap, and its test first.
scripts/check-glossary-test.sh
scripts/check-glossary.sh
scripts/install-deps.sh
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
run_suite() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja -DSHIFTSELECT_WERROR=ON "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs" --timeout 300
}
# The shipped configuration is the tested one, for the prefix the Debian packages use.
run_suite build/release -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr
# The package as another project sees it: installed, found with find_package and pkg-config,
# linked, run; then as packagers see it: the Debian packages and the static library.
scripts/example-host.sh build/release
scripts/packages.sh build/release
ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  run_suite build/sanitize -DCMAKE_BUILD_TYPE=Debug -DSHIFTSELECT_SANITIZE=ON
fuzz/ci.sh
