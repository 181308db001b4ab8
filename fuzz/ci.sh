#!/usr/bin/env bash
# The fuzzing step of CI, the same on every run of the same commit: each target first replays every
# input of its committed corpus (fuzz/corpus/<target>, regression inputs included), then runs a fixed
# number of executions from a fixed seed, starting from that corpus alone. The long random campaign
# is fuzz/run.sh; what it finds goes into the corpus, and so into this step.
# Prints one line per target: corpus inputs replayed, executions, final coverage and features, and
# the result; exit status 1 when any target found a fault. Skipped with a note when clang or its
# fuzzer runtime is not installed.
#   FUZZ_BUILD_DIR  build folder (default build/fuzz)
#   FUZZ_CI_SEED    the seed (default 1)
#   FUZZ_TARGETS    targets to run (default: all)
set -uo pipefail
cd "$(dirname "$0")/.."
if ! command -v clang++ >/dev/null || ! ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1; then
  echo "fuzz/ci.sh: clang with libFuzzer not installed, fuzzing skipped"
  exit 0
fi
dir=${FUZZ_BUILD_DIR:-build/fuzz}
seed=${FUZZ_CI_SEED:-1}
# Executions per target: about ten seconds each on a CI machine (the file-system targets are slower).
declare -A runs=([schicht_dateiname]=200000 [schicht_scan]=1500 [schicht_zeit]=20000
                 [fuehrende_zahl]=200000 [skript]=200000 [konfiguration]=50000)
targets=${FUZZ_TARGETS:-schicht_dateiname schicht_scan schicht_zeit fuehrende_zahl skript konfiguration}
# shellcheck disable=SC2086
fuzz/bauen.sh "$dir" $targets || exit 1

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# A temporary folder of this run's own: a target that leaves anything in it fails.
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export TMPDIR=$tmp
ohneAslr=""
if setarch "$(uname -m)" -R true 2>/dev/null; then ohneAslr="setarch $(uname -m) -R"; fi
status=0
printf '%-18s %8s %10s %8s %8s  %s\n' target replayed executions cov ft result
for t in $targets; do
  lauf="$dir/fuzz/ci/$t"
  # A fresh working corpus every time: what an earlier run added must not change this one.
  rm -rf "$lauf"
  mkdir -p "$lauf/corpus" "$lauf/artefakte"
  programm="$dir/fuzz/fuzz_$t"
  eingaben=(fuzz/corpus/"$t"/*)
  result="no finding"
  if ! "$programm" -artifact_prefix="$lauf/artefakte/" "${eingaben[@]}" >"$lauf/replay.txt" 2>&1; then
    status=1
    result="FOUND replaying the corpus: see $lauf/replay.txt"
  fi
  # -reload=0: the working corpus is otherwise read again at timed intervals, which makes the run
  # depend on the machine's speed. Without address randomisation (setarch -R), since the fuzzer files
  # the values its comparisons saw under their code addresses, and those choose its mutations.
  # A fixed environment as well: its size moves the stack, whose addresses the comparisons see too.
  env -i PATH=/usr/bin:/bin TMPDIR="$tmp" QT_QPA_PLATFORM=offscreen ASAN_OPTIONS="$ASAN_OPTIONS" \
    UBSAN_OPTIONS="$UBSAN_OPTIONS" $ohneAslr "$programm" -seed="$seed" -runs="${runs[$t]:-20000}" \
    -reload=0 -timeout=20 -rss_limit_mb=2560 -print_final_stats=1 -artifact_prefix="$lauf/artefakte/" "$lauf/corpus" "fuzz/corpus/$t" \
    >"$lauf/log.txt" 2>&1
  rc=$?
  ausgefuehrt=$(sed -n 's/^stat::number_of_executed_units: *//p' "$lauf/log.txt" | tail -1)
  cov=$(sed -n 's/^#[0-9]*.*DONE *cov: \([0-9]*\) ft: \([0-9]*\).*/\1 \2/p' "$lauf/log.txt" | tail -1)
  if [ $rc -ne 0 ]; then
    status=1
    result="FOUND (exit $rc): $(ls "$lauf/artefakte" | tr '\n' ' ') see $lauf/log.txt"
  fi
  if [ -n "$(ls -A "$tmp")" ]; then
    status=1
    result="$result; left behind in the temporary folder: $(ls -A "$tmp" | tr '\n' ' ')"
    rm -rf "${tmp:?}"/*
  fi
  printf '%-18s %8s %10s %8s %8s  %s\n' "$t" "${#eingaben[@]}" "${ausgefuehrt:-?}" \
    "${cov% *}" "${cov#* }" "$result"
done
exit $status
