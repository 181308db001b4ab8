#!/usr/bin/env bash
# Every installed program answers --help with its usage and --version with its name and version,
# exit status 0, and writes nothing: run in an empty folder, the folder stays empty.
#   hilfe_und_version.sh VERSION PROGRAM...
set -euo pipefail
version=$1; shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work
mkdir "$work/leer"
fehler=0
for programm in "$@"; do
  name=$(basename "$programm")
  hilfe=$(cd "$work/leer" && "$programm" --help) || { echo "$name --help: exit status $?" >&2; fehler=1; }
  grep -q "^Usage: .*$name" <<<"$hilfe" || { echo "$name --help: no usage line" >&2; fehler=1; }
  grep -q -- '--version' <<<"$hilfe" || { echo "$name --help: --version not listed" >&2; fehler=1; }
  antwort=$(cd "$work/leer" && "$programm" --version) || { echo "$name --version: exit status $?" >&2; fehler=1; }
  [ "$antwort" = "$name $version" ] || { echo "$name --version: '$antwort'" >&2; fehler=1; }
  if [ -n "$(ls -A "$work/leer")" ]; then
    echo "$name wrote: $(ls -A "$work/leer")" >&2; fehler=1; rm -rf "${work:?}/leer"/* "$work/leer"/.[!.]* 2>/dev/null || true
  fi
done
exit $fehler
