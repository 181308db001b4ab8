#!/usr/bin/env bash
# Includes run downwards only. Fails when a source file of a layer includes a file of the project
# that lies in a folder not below its own (a folder above every layer, such as tests/, is not below
# any), when an include climbs out of its folder with "..", or when a source file lies in a folder
# the order does not name (a new folder needs its line here, in ARCHITECTURE.md and in
# CMakeLists.txt). An include names a file of the project when the file is there beside the
# includer, under the top folder or at the end of some path of the project (an include folder such
# as tests/); anything else is a system or generated header.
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
# Folders above every layer: they may include anything, named from the top folder.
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

# The project's files, under their paths and under every tail of their paths.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  dateien() { git ls-files --cached --others --exclude-standard "$@"; }
else
  dateien() {
    find . \( -path './.*' -o -path './build*' \) -prune -o -type f -print | sed 's|^\./||' |
      if [ $# -gt 0 ]; then grep -E '\.(h|cpp)$'; else cat; fi
  }
fi
declare -A vorhanden=() endung=()
while IFS= read -r pfad; do
  vorhanden[$pfad]=1
  rest=$pfad
  while [ "${rest#*/}" != "$rest" ]; do
    rest=${rest#*/}
    endung[$rest]+="$pfad "
  done
done < <(dateien)

# Where a folder may include from: itself, or a layer below it.
fehler=0
erlaubt() {
  local datei=$1 nr=$2 ordner=$3 pfad=$4 ziel=$5
  [ "$ziel" = "$ordner" ] && return
  if [ -z "${unten[$ziel]+x}" ]; then
    echo "check-layers: $datei:$nr: $ordner includes $pfad from $ziel, which has no place in the layer order" >&2
    fehler=1
    return
  fi
  case ${alles[$ordner]} in *" $ziel "*) return ;; esac
  echo "check-layers: $datei:$nr: $ordner includes $pfad from $ziel, which is not below it" >&2
  fehler=1
}

ist_oben() {
  local muster
  for muster in $oben; do
    # shellcheck disable=SC2053
    [[ $1 == $muster ]] && return 0
  done
  return 1
}

mapfile -t quellen < <(dateien '*.h' '*.cpp')
declare -A schicht=()  # each source file's folder in the order, or oben
for datei in "${quellen[@]}"; do
  ordner=${datei%/*}
  [ "$ordner" = "$datei" ] && ordner=.
  ist_oben "$ordner" && schicht[$datei]=oben && continue
  if [ -z "${unten[$ordner]+x}" ]; then
    echo "check-layers: $datei: the folder $ordner has no place in the layer order" >&2
    fehler=1
    continue
  fi
  schicht[$datei]=$ordner
done

# Every include of every source file, as file:line:"path" or file:line:<path>.
include='^(.*):([0-9]+):[[:space:]]*#[[:space:]]*include[[:space:]]*(["<])([^">]+)[">]'
while IFS= read -r zeile; do
  [[ $zeile =~ $include ]] || continue
  datei=${BASH_REMATCH[1]} nr=${BASH_REMATCH[2]} art=${BASH_REMATCH[3]} pfad=${BASH_REMATCH[4]}
  ordner=${schicht[$datei]-}
  case /$pfad/ in
    */../*)
      echo "check-layers: $datei:$nr: the include $pfad climbs out of its folder (name it from the top folder)" >&2
      fehler=1
      continue ;;
  esac
  case $ordner in '' | oben) continue ;; esac
  if [ "$art" = '"' ] && [ -n "${vorhanden[$ordner/$pfad]+x}" ]; then
    ziele=$ordner/$pfad
  elif [ -n "${vorhanden[$pfad]+x}" ]; then
    ziele=$pfad
  else
    ziele=${endung[$pfad]-}
  fi
  for ziel in $ziele; do
    zielordner=${ziel%/*}
    [ "$zielordner" = "$ziel" ] && zielordner=.
    erlaubt "$datei" "$nr" "$ordner" "$pfad" "$zielordner"
  done
done < <([ ${#quellen[@]} -eq 0 ] || grep -sHnE '^[[:space:]]*#[[:space:]]*include' "${quellen[@]}" || true)

if [ $fehler -ne 0 ]; then
  echo "check-layers: includes must run downwards (see ARCHITECTURE.md)" >&2
  exit 1
fi
echo "check-layers: every include runs downwards"
