#!/usr/bin/env bash
# Builds the panel program and runs it; without arguments on its built-in default (a sample archive
# for today, English, 1280 pixels). Arguments are passed to the program (see --help).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/release -j "$(nproc)" --target shiftselect-panel
exec build/release/app/shiftselect-panel "$@"
