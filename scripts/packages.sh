#!/usr/bin/env bash
# The package as packagers meet it: makes the Debian packages from a build folder configured with
# CMAKE_INSTALL_PREFIX=/usr, checks them with lintian (no error), unpacks them into a scratch root
# and builds and runs the minimal consumer against that; then builds the static library alone
# (BUILD_SHARED_LIBS=OFF, in its own build folder) and the consumer linked with it.
set -euo pipefail
build=${1:?build folder}
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$build" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

# shellcheck source=scripts/lib/heutige-schicht.sh
. "$root/scripts/lib/heutige-schicht.sh"
schicht=$(heutige_schicht "$work/archive")
consumer() {  # builds tests/consumer against PREFIX and runs it; standard error must stay clean
  local prefix=$1 name=$2
  cmake -S "$root/tests/consumer" -B "$work/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
  cmake --build "$work/$name" >/dev/null
  local out
  out=$(cd "$work" && timeout 60 "$work/$name/shiftselect-consumer" "$work/archive" "$schicht" \
        2> "$work/stderr") || { cat "$work/stderr" >&2; return 1; }
  # The offscreen platform says that it cannot pass a fixed window size on; that is not ours.
  if grep -vx 'This plugin does not support propagateSizeHints()' "$work/stderr" | grep -q .; then
    echo "$name wrote on standard error:" >&2; cat "$work/stderr" >&2; return 1
  fi
  [ "$out" = 'consumer: ok' ] || { echo "$name: $out" >&2; return 1; }
}

# The three packages, each clean for lintian (warnings are listed, errors fail).
(cd "$build" && cpack -G DEB -B "$work/debs" > "$work/cpack" 2>&1) || { cat "$work/cpack" >&2; exit 1; }
debs=("$work"/debs/*.deb)
[ ${#debs[@]} -eq 3 ] || { echo "cpack made ${#debs[@]} packages, not 3" >&2; exit 1; }
command -v lintian >/dev/null || { echo "lintian is not installed (scripts/install-deps.sh)" >&2; exit 1; }
status=0
lintian --no-cfg "${debs[@]}" > "$work/lintian" 2>&1 || status=$?
grep -v '^running with root privileges' "$work/lintian" >&2 || true
if [ "$status" -ne 0 ] || grep -q '^E:' "$work/lintian"; then
  echo "lintian found errors (exit status $status)" >&2; exit 1
fi
for d in "${debs[@]}"; do dpkg-deb -x "$d" "$work/root"; done
# Everything lies in folders the dynamic linker searches, so no file carries a search path.
while IFS= read -r -d '' f; do
  if readelf -d "$f" 2>/dev/null | grep -E '\((RUN)?PATH\)'; then
    echo "${f#"$work/root"} has a search path" >&2; exit 1
  fi
done < <(find "$work/root" -type f -print0)
consumer "$work/root/usr" consumer-deb
echo "packages: $(cd "$work/debs" && ls -- *.deb | tr '\n' ' ')- lintian without errors, the consumer" \
  "builds and runs against them" >&2

# The static library: only the library and its install, then the consumer linked with it.
static=$root/build/static
cmake -S "$root" -B "$static" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSHIFTSELECT_WERROR=ON \
  -DBUILD_SHARED_LIBS=OFF -DBUILD_TESTING=OFF -DSHIFTSELECT_QUICK=OFF \
  -DCMAKE_INSTALL_PREFIX="$static/prefix" >/dev/null
cmake --build "$static" --target ShiftSelect -j "$(nproc)"
rm -rf "$static/prefix"
for teil in Bibliothek Entwicklung; do cmake --install "$static" --component "$teil" >/dev/null; done
find "$static/prefix" -name 'libShiftSelect.a' | grep -q . || { echo "no static library" >&2; exit 1; }
consumer "$static/prefix" consumer-static
if ldd "$work/consumer-static/shiftselect-consumer" | grep -q libShiftSelect; then
  echo "the static consumer loads the shared library" >&2; exit 1
fi
echo "static library: the consumer links it and shows the calendar" >&2
