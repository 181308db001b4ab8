#!/usr/bin/env bash
# Tests scripts/check-glossary.sh on a scratch tree: a word used 20 times in identifiers, in any of
# their pieces, must be in the table or the check fails and names it; 19 uses, comments, strings and
# include lines do not count; a word of a name in the table's first column covers it, a table under
# another heading does not.
set -euo pipefail
skript="$(cd "$(dirname "$0")" && pwd)/check-glossary.sh"
baum=$(mktemp -d)
trap 'rm -rf "$baum"' EXIT
mkdir -p "$baum/scripts" "$baum/core" "$baum/calendar"
cp "$skript" "$baum/scripts/"

glossar() {  # glossar NAMES... : README.md with one row per name
  {
    printf '# Test\n\n## German names\n\n| name | English |\n|---|---|\n'
    printf '| %s | a word |\n' "$@"
    printf '\n## After\n\n| Wort | not the glossary |\n'
  } >"$baum/README.md"
}
# The word Wort 20 times, as every kind of piece of an identifier, in two folders.
zeile='int wortEins = Wort_Zwei + TasteWortDrei + aWort;'
printf '%s\n' "$zeile" "$zeile" "$zeile" >"$baum/core/Wort.h"
printf '%s\n' "$zeile" "$zeile" >"$baum/calendar/Wort.h"
# Gezaehlt 19 times, Kommentar only in comments, strings and an include line.
for i in $(seq 19); do printf 'int gezaehlt%s;\n' "$i"; done >"$baum/core/Gezaehlt.h"
{
  echo '#include "core/KommentarKommentar.h"'
  for i in $(seq 10); do
    printf '// Kommentar\n/* Kommentar */ const char* s%s = "Kommentar"; char c%s = '"'"'K'"'"';\n' "$i" "$i"
  done
} >"$baum/core/Kommentar.cpp"

fehlschlaege=0
erwarten() {  # erwarten pass|fail WHAT
  local ausgabe rc=0
  ausgabe=$("$baum/scripts/check-glossary.sh" 2>&1) || rc=$?
  case $1 in
    pass) [ $rc -eq 0 ] || { echo "FAIL: $2:"$'\n'"$ausgabe" >&2; fehlschlaege=$((fehlschlaege + 1)); } ;;
    fail) if [ $rc -eq 0 ] || ! grep -qE '^ +20 Wort$' <<<"$ausgabe" ||
             grep -qE 'Gezaehlt|Kommentar|Tasten?$' <<<"$ausgabe"; then
            echo "FAIL: $2:"$'\n'"$ausgabe" >&2
            fehlschlaege=$((fehlschlaege + 1))
          fi ;;
  esac
}

glossar Taste
erwarten fail "Wort is used 20 times and not in the table: the check must fail and list it alone"
glossar Taste WortListe
erwarten pass "WortListe in the first column covers Wort"
# shellcheck disable=SC2016
glossar Taste 'Schicht, `Wort`'
erwarten pass "a second name of a row covers Wort"

if [ $fehlschlaege -ne 0 ]; then
  echo "check-glossary-test: $fehlschlaege failures" >&2
  exit 1
fi
echo "check-glossary-test: a frequent word outside the table fails and is listed; rare words, comments and strings do not count"
