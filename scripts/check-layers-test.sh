#!/usr/bin/env bash
# Tests scripts/check-layers.sh on a scratch tree: the clean tree passes; each planted include (or
# file) makes it fail and names the planted line. Runs once with the tree under git and once without,
# as the script lists the files either way.
set -euo pipefail
skript="$(cd "$(dirname "$0")" && pwd)/check-layers.sh"
baum=$(mktemp -d)
trap 'rm -rf "$baum"' EXIT

datei() {  # datei PATH LINE... : writes a file of the given lines
  mkdir -p "$baum/$(dirname "$1")"
  local pfad=$1; shift
  printf '%s\n' "$@" >"$baum/$pfad"
}

# A small tree whose includes all run downwards: the same folder, the top folder, a layer below,
# the public headers, system and generated headers; above the layers anything goes.
aufbauen() {
  rm -rf "${baum:?}"/*
  mkdir -p "$baum/scripts"
  cp "$skript" "$baum/scripts/"
  datei core/Int16.h '#pragma once' '#include <cstdint>'
  datei include/ShiftSelect/Hostdienste.h '#pragma once'
  datei global/MGlobal.h '#include "core/Int16.h"' '#include <ShiftSelect/Hostdienste.h>'
  datei archive/MonatTabelle.h '#include "global/MGlobal.h"'
  datei calendar/Kalender.h '#include "archive/MonatTabelle.h"' '#include "Seite.h"'
  datei calendar/Seite.h '#pragma once'
  datei calendar/Kalender.cpp '#include "calendar/Kalender.h"' '#include "Kalender.moc"' \
    '#include <QtGui/private/qguiapplication_p.h>' '  #  include "core/Int16.h"'
  datei motion/Bewegung.h '#include "calendar/Kalender.h"'
  datei shell/Steuerelement.h '#include "motion/Bewegung.h"'
  datei shell/widgets/Teile.h '#include "shell/Steuerelement.h"'
  datei tests/support/Fakes.h '#include "shell/widgets/Teile.h"'
  datei tests/calendar/KalenderTest.cpp '#include "support/Fakes.h"' '#include <gtest/gtest.h>'
  datei bench/Uhren.h '#include "tests/support/Fakes.h"'
  datei bench/panel_bench.cpp '#include "Uhren.h"'
}

# Each planted case: the file, then its include line; the script must fail and name file:1.
faelle=(
  'archive/Hochgeklettert.h|#include "../calendar/Kalender.h"'
  'archive/Aufwaerts.h|#include "calendar/Kalender.h"'
  'calendar/TestImKalender.h|#include "tests/support/Fakes.h"'
  'calendar/UeberTestordner.h|#include "support/Fakes.h"'
  'motion/Messuhr.h|#include "bench/Uhren.h"'
  'core/NurDerName.h|#include "Uhren.h"'
  'shell/Gesicht.h|#include "widgets/Teile.h"'
  'core/Spitz.h|#include <calendar/Kalender.h>'
  'tests/calendar/Geklettert.cpp|#include "../support/Fakes.h"'
  'neu/Unbekannt.h|#pragma once'
)

fehlschlaege=0
pruefen() {
  local art=$1 ausgabe fall pfad zeile
  aufbauen
  [ "$art" = git ] && git -C "$baum" init -q
  if ! ausgabe=$("$baum/scripts/check-layers.sh" 2>&1); then
    echo "FAIL ($art): the clean tree does not pass:"$'\n'"$ausgabe" >&2
    fehlschlaege=$((fehlschlaege + 1))
  fi
  for fall in "${faelle[@]}"; do
    pfad=${fall%%|*} zeile=${fall#*|}
    datei "$pfad" "$zeile"
    if ausgabe=$("$baum/scripts/check-layers.sh" 2>&1); then
      echo "FAIL ($art): passes with $pfad: $zeile" >&2
      fehlschlaege=$((fehlschlaege + 1))
    elif ! grep -q "^check-layers: $pfad" <<<"$ausgabe"; then
      echo "FAIL ($art): fails with $pfad but does not name it:"$'\n'"$ausgabe" >&2
      fehlschlaege=$((fehlschlaege + 1))
    fi
    rm -rf "${baum:?}/$pfad" "$baum/neu"
  done
}

pruefen find
command -v git >/dev/null && pruefen git
if [ $fehlschlaege -ne 0 ]; then
  echo "check-layers-test: $fehlschlaege failures" >&2
  exit 1
fi
echo "check-layers-test: the clean tree passes, each of the ${#faelle[@]} planted includes fails"
