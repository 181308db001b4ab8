#!/usr/bin/env bash
# The package as another project sees it: installs the control from a build folder into a temporary
# prefix and checks the installed library (every symbol resolved, only the public headers, which
# pull in nothing else), then builds the example host and the minimal consumer out of the tree
# against that prefix, once through CMake and once through pkg-config, and runs them headless with
# no services installed, from a copy of the prefix moved elsewhere.
set -euo pipefail
build=${1:?build folder}
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
# Qt complains on standard error without a runtime folder; here standard error must stay clean.
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
cmake --install "$build" --prefix "$work/prefix" >/dev/null
prefix=$work/prefix
lib=$(find "$prefix" -name 'libShiftSelect.so.*.*' | head -n1)
# lib, or lib/<multiarch> for a /usr build
libdir=${lib#"$prefix/"}
libdir=${libdir%/*}

# Every library the shared library uses is recorded, and every symbol resolves.
undefined=$(ldd -r "$lib" 2>&1 | grep -c 'undefined symbol' || true)
[ "$undefined" -eq 0 ] || { ldd -r "$lib" >&2; echo "installed library: $undefined undefined symbols" >&2; exit 1; }
echo "ldd -r: no undefined symbol; $(nm -D --defined-only "$lib" | wc -l) exported symbols" >&2

# Only the public headers are installed, and the control's header includes nothing but them and Qt.
headers=$(cd "$prefix/include" && find . -type f | sort | tr '\n' ' ')
[ "$headers" = './ShiftSelect/Hostdienste.h ./ShiftSelect/PYMShiftSelect.h ./ShiftSelect/ShiftSelectExport.h ' ] ||
  { echo "installed headers: $headers" >&2; exit 1; }
printf '#include <ShiftSelect/PYMShiftSelect.h>\n#include <ShiftSelect/Hostdienste.h>\n' > "$work/nur.cpp"
PKG_CONFIG_PATH="$prefix/$libdir/pkgconfig" c++ -std=c++17 -fPIC -fsyntax-only -H "$work/nur.cpp" \
  $(PKG_CONFIG_PATH="$prefix/$libdir/pkgconfig" pkg-config --cflags ShiftSelect) 2> "$work/includes"
if grep -F "$root" "$work/includes" | grep -q .; then
  echo "the public headers include files of the source tree:" >&2; grep -F "$root" "$work/includes" >&2; exit 1
fi

# Moved to another prefix, the installed package still finds its pictures and texts.
mv "$prefix" "$work/moved"
prefix=$work/moved
export PKG_CONFIG_PATH="$prefix/$libdir/pkgconfig"

# shellcheck source=scripts/lib/heutige-schicht.sh
. "$root/scripts/lib/heutige-schicht.sh"
schicht=$(heutige_schicht "$work/archive")

run() {  # what it prints on standard output; fails on a report on standard error or a hang
  local out
  out=$(cd "$work" && timeout 60 "$@" 2> "$work/stderr") || { cat "$work/stderr" >&2; return 1; }
  # The offscreen platform says that it cannot pass a fixed window size on; that is not ours.
  if grep -vx 'This plugin does not support propagateSizeHints()' "$work/stderr" | grep -q .; then
    echo "$1 wrote on standard error:" >&2; cat "$work/stderr" >&2; return 1
  fi
  echo "$out"
}

for host in examples/host tests/consumer; do
  name=$(basename "$host")
  cmake -S "$root/$host" -B "$work/cmake-$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
  cmake --build "$work/cmake-$name" >/dev/null
done
c++ -std=c++17 -fPIC -o "$work/example-host-pc" "$root/examples/host/main.cpp" \
  $(pkg-config --cflags --libs ShiftSelect) -Wl,-rpath,"$prefix/$libdir"
c++ -std=c++17 -fPIC -o "$work/consumer-pc" "$root/tests/consumer/main.cpp" \
  $(pkg-config --cflags --libs ShiftSelect Qt6Test) -Wl,-rpath,"$prefix/$libdir"

for exe in "$work/cmake-host/example-host" "$work/example-host-pc"; do
  out=$(run "$exe" "$work/archive" --preset "$schicht" --ok)
  [ "$out" = "Ergebnis \"$schicht\"" ] || { echo "$exe: unexpected answer: $out" >&2; exit 1; }
done
# The Qt Quick host: found through find_package(ShiftSelect COMPONENTS Quick), the module loaded by
# the QML engine from the moved prefix's import path, on the software scene graph. Qt Widgets' CMake
# package is hidden from it, as on a machine without the Widgets development files.
cmake -S "$root/examples/quick" -B "$work/cmake-quick" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_DISABLE_FIND_PACKAGE_Qt6Widgets=TRUE --no-warn-unused-cli >/dev/null
cmake --build "$work/cmake-quick" >/dev/null
qml=$(dirname "$(dirname "$(find "$prefix" -path '*/ShiftSelect/qmldir' | head -n1)")")
out=$(QT_QUICK_BACKEND=software QML_IMPORT_PATH="$qml" run "$work/cmake-quick/example-quick" \
  "$work/archive" --preset "$schicht" --ok)
[ "$out" = "Ergebnis \"$schicht\"" ] || { echo "example-quick: unexpected answer: $out" >&2; exit 1; }

# The library used from its build folder, found through LD_LIBRARY_PATH, finds its pictures and
# texts there as well.
baulib=$(find "$build" -maxdepth 3 -name 'libShiftSelect.so' -not -path '*/_CPack_Packages/*' | head -n1)
baulib=$(cd "$(dirname "$baulib")" && pwd)
c++ -std=c++17 -fPIC -o "$work/consumer-build-tree" "$root/tests/consumer/main.cpp" \
  -I"$root/include" -I"$build/include" $(pkg-config --cflags --libs Qt6Widgets Qt6Test) \
  -L"$baulib" -lShiftSelect
out=$(LD_LIBRARY_PATH="$baulib" run "$work/consumer-build-tree" "$work/archive" "$schicht")
[ "$out" = 'consumer: ok' ] || { echo "consumer on the build tree: $out" >&2; exit 1; }

for exe in "$work/cmake-consumer/shiftselect-consumer" "$work/consumer-pc"; do
  out=$(run "$exe" "$work/archive" "$schicht")
  [ "$out" = 'consumer: ok' ] || { echo "$exe: $out" >&2; exit 1; }
done
echo "example host, Qt Quick host and consumer: CMake and pkg-config builds answer $schicht;" \
  "the consumer on the build tree too" >&2
