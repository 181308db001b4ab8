#!/usr/bin/env bash
# Includes run downwards only. Fails when a source file includes a header of a folder that is not
# below its own, or when a source file lies in a folder the order does not name (a new folder needs
# its line here, in ARCHITECTURE.md and in CMakeLists.txt).
set -euo pipefail
cd "$(dirname "$0")/.."

# The order, written once (ARCHITECTURE.md shows the same): each folder and the folders directly
# below it; a folder may include its own headers and those of every folder below it, transitively.
# The implementations beside the platform interfaces are below the shell only, so that the layers
# in between reach them through the interfaces alone; the shell's core sees only what both faces
# share, each face its own toolkit.
order='
core:
include/ShiftSelect:
platform:            core include/ShiftSelect
platform/dienste:    platform
global:              platform/dienste
platform/posix:      global
platform/virtuell:   global
platform/host:       global
platform/qtgui:      global
platform/qt:         platform/qtgui
platform/quick:      platform/qtgui
platform/bilder:     platform/qtgui
archive:             global
calendar:            archive
motion:              calendar
shell:               motion platform/posix platform/virtuell platform/host platform/bilder
shell/widgets:       shell platform/qt
shell/quick:         shell platform/quick
tools/bilder:        platform/bilder
tools/musterarchiv:  platform/dienste
app:                 shell/widgets shell/quick tools/bilder tools/musterarchiv
designer:            include/ShiftSelect
'
# Folders above every layer: they may include anything.
oben='tests/* bench fuzz examples/* cmake'

declare -A unten=()
while read -r zeile; do
  [ -n "$zeile" ] || continue
  unten[${zeile%%:*}]=${zeile#*:}
done <<<"$order"

# Everything below a folder: the closure of its direct lines.
declare -A alles=()
unter() {
  local ordner=$1 d
  if [ -z "${alles[$ordner]+x}" ]; then
    local menge=" "
    for d in ${unten[$ordner]}; do
      unter "$d"
      menge+="$d ${alles[$d]} "
    done
    alles[$ordner]=$menge
  fi
}
for ordner in "${!unten[@]}"; do unter "$ordner"; done

# The folder an include names: its path up to the file ("ShiftSelect/..." is the public one).
ordner_von() {
  local d=${1%/*}
  [ "$d" = "$1" ] && return 1
  case $d in ShiftSelect) d=include/ShiftSelect ;; esac
  [ -n "${unten[$d]+x}" ] && printf '%s' "$d"
}

fehler=0
while IFS= read -r datei; do
  ordner=${datei%/*}
  [ "$ordner" = "$datei" ] && ordner=.
  frei=0
  for muster in $oben; do
    # shellcheck disable=SC2053
    [[ $ordner == $muster ]] && frei=1
  done
  [ $frei -eq 1 ] && continue
  if [ -z "${unten[$ordner]+x}" ]; then
    echo "check-layers: $datei: the folder $ordner has no place in the layer order" >&2
    fehler=1
    continue
  fi
  while IFS=: read -r nr pfad; do
    ziel=$(ordner_von "$pfad") || continue
    [ -n "$ziel" ] || continue
    [ "$ziel" = "$ordner" ] && continue
    case ${alles[$ordner]} in *" $ziel "*) continue ;; esac
    echo "check-layers: $datei:$nr: $ordner includes $pfad from $ziel, which is not below it" >&2
    fehler=1
  done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]' "$datei" |
           sed -E 's/^([0-9]+):[^"<]*["<]([^">]+)[">].*/\1:\2/' || true)
done < <(if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
           git ls-files --cached --others --exclude-standard '*.h' '*.cpp'
         else
           find . \( -path './.*' -o -path './build*' \) -prune -o -type f \( -name '*.h' -o -name '*.cpp' \) -print |
             sed 's|^\./||'
         fi)

if [ $fehler -ne 0 ]; then
  echo "check-layers: includes must run downwards (see ARCHITECTURE.md)" >&2
  exit 1
fi
echo "check-layers: every include runs downwards"
