#!/usr/bin/env bash
# Installs the control into a temporary prefix, builds the example host against that installed
# package (not the source tree) and runs it headless with a preset: it must answer with the preset.
set -euo pipefail
build=${1:?build folder}
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/prefix" >/dev/null
cmake -S "$root/examples/host" -B "$work/build" -G Ninja -DCMAKE_PREFIX_PATH="$work/prefix" >/dev/null
cmake --build "$work/build" >/dev/null
mkdir -p "$work/archive/Archiv"
printf 'a\r\nb\r\nc\r\nd\r\ne\r\nf\r\ng\r\nS;06:00:00;14:00:00\r\n' > "$work/archive/Archiv/HX7S010124_01.CSV"
out=$(cd "$work" && QT_QPA_PLATFORM=offscreen timeout 60 "$work/build/example-host" "$work/archive" --preset 24010101 --ok)
echo "$out"
[ "$out" = 'Ergebnis "24010101"' ] || { echo "example host: unexpected answer" >&2; exit 1; }
