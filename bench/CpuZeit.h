#pragma once
// CPU time of the calling thread, for timing one operation inside a benchmark iteration whose
// preparation must not count. The control and the toolkit's painting run on this thread.
#include <benchmark/benchmark.h>
#include <time.h>

namespace pym::bench {

inline double cpuSekunden() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Times `schritt` and reports its CPU time as the iteration's time (with UseManualTime).
template <class F>
void gemessen(benchmark::State& state, F&& schritt) {
  const double t0 = cpuSekunden();
  schritt();
  state.SetIterationTime(cpuSekunden() - t0);
}

}  // namespace pym::bench
