#pragma once
// The two clocks a user pays: wall time, and CPU time of the whole process (the toolkit may hand
// painting to threads of its own, which the calling thread's clock would not see).
#include <benchmark/benchmark.h>
#include <time.h>
#include <valgrind/callgrind.h>

namespace pym::bench {

// How many steps `gemessen` has timed in this process: a run under callgrind divides the
// instructions it counted by it.
inline long gSchritte = 0;

inline double sekunden(clockid_t uhr) {
  timespec t{};
  clock_gettime(uhr, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Times `schritt` alone, whatever the iteration prepares around it: its wall time becomes the
// iteration's time (with UseManualTime), its process CPU time the counter "cpu_ms", in ms per
// iteration. Under callgrind started with --collect-atstart=no, only the step's instructions are
// counted, for figures that a loaded machine does not blur.
template <class F>
void gemessen(benchmark::State& state, F&& schritt) {
  const double w0 = sekunden(CLOCK_MONOTONIC), c0 = sekunden(CLOCK_PROCESS_CPUTIME_ID);
  CALLGRIND_TOGGLE_COLLECT;
  schritt();
  CALLGRIND_TOGGLE_COLLECT;
  ++gSchritte;
  const double c1 = sekunden(CLOCK_PROCESS_CPUTIME_ID), w1 = sekunden(CLOCK_MONOTONIC);
  state.SetIterationTime(w1 - w0);
  benchmark::Counter& cpu = state.counters["cpu_ms"];
  cpu.value += (c1 - c0) * 1e3;
  cpu.flags = benchmark::Counter::kAvgIterations;
}

}  // namespace pym::bench
