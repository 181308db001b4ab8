#!/usr/bin/env bash
# Builds the panel program and runs it; without arguments on its built-in default (a sample archive
# for today, English, 1280 pixels). Arguments are passed to the program (see --help).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh >&2
# Build output goes to standard error: standard output is the program's (Ergebnis lines).
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >&2
cmake --build build/release -j "$(nproc)" --target shiftselect-panel >&2
exec build/release/app/shiftselect-panel "$@"
