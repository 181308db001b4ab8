#!/usr/bin/env bash
# The long random campaign: builds the libFuzzer targets with clang and runs each for SECONDS
# (default 60), starting from the committed corpus in fuzz/corpus/<target>, with a seed libFuzzer
# draws afresh. New inputs go to a working corpus in the build folder, so the committed corpus stays
# small; a failing input is kept there as crash-*, leak-* or timeout-*. Once its fault is mended,
# copy that input into fuzz/corpus/<target>/ under a name that says what it found: from then on CI
# (fuzz/ci.sh) replays it on every run.
# Prints one line per target: executions, seconds, and whether it found something. Exit status 1
# when any target found a fault.
# How long: schicht_scan, which builds a whole archive per input in memory, runs at about 200
# executions a second at first and 130 on average over four minutes on a shared machine (more and
# more inputs of the working corpus overflow the table with a thousand files or more). Its coverage
# grows fast for about two minutes and then by a unit a minute or so (from the committed corpus: 1362
# at 23 s, 1373 at 100 s, 1376 at 240 s), so `FUZZ_TARGETS=schicht_scan fuzz/run.sh 240` takes it to
# where it grows only slowly; a longer run is for the rare path.
#   FUZZ_BUILD_DIR  build folder (default build-fuzz-clang)
#   FUZZ_TARGETS    targets to run (default: all)
set -uo pipefail
cd "$(dirname "$0")/.."
sekunden=${1:-60}
dir=${FUZZ_BUILD_DIR:-build-fuzz-clang}
alle="schicht_dateiname schicht_scan schicht_zeit fuehrende_zahl skript konfiguration"
targets=${FUZZ_TARGETS:-$alle}
# shellcheck disable=SC2086
fuzz/bauen.sh "$dir" $targets || exit 1

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
status=0
printf '%-18s %12s %8s  %s\n' target executions seconds result
for t in $targets; do
  lauf="$dir/fuzz/laeufe/$t"
  mkdir -p "$lauf/corpus" "$lauf/artefakte"
  log="$lauf/log.txt"
  "$dir/fuzz/fuzz_$t" -max_total_time="$sekunden" -timeout=20 -rss_limit_mb=2560 \
    -print_final_stats=1 -artifact_prefix="$lauf/artefakte/" "$lauf/corpus" "fuzz/corpus/$t" \
    >"$log" 2>&1
  rc=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  secs=$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$log" | tail -1)
  if [ $rc -eq 0 ]; then
    result="no finding"
  else
    status=1
    result="FOUND (exit $rc): $(ls "$lauf/artefakte" | tr '\n' ' ') see $log"
  fi
  printf '%-18s %12s %8s  %s\n' "$t" "${runs:-?}" "${secs:-$sekunden}" "$result"
done
exit $status
