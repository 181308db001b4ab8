#pragma once
// The console reporter, keeping each benchmark's wall and process CPU time by name, so that a
// program can print its figures as ratios against references measured in the same run: these
// machines are shared and absolute times drift between runs.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <optional>
#include <string>

namespace pym::bench {

struct Zeiten {
  double wandMs;  // wall time per iteration
  double cpuMs;   // CPU time of the whole process per iteration
};

class Sammler : public benchmark::ConsoleReporter {
 public:
  // Colour only on a terminal, so that a saved run reads as plain text.
  Sammler() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) {
      if (r.error_occurred || !(r.run_type == Run::RT_Iteration || r.aggregate_name == "median"))
        continue;
      // Benchmarks that time a step of their own (Uhren.h) give its CPU time as a counter; the
      // others are timed by the library, with the process's CPU clock.
      const auto c = r.counters.find("cpu_ms");
      zeiten_[schluessel(r.run_name)] = {
          r.GetAdjustedRealTime() / zuMs(r.time_unit),
          c != r.counters.end() ? c->second.value : r.GetAdjustedCPUTime() / zuMs(r.time_unit)};
    }
    ConsoleReporter::ReportRuns(runs);
  }

  // The times of benchmark "Name" or "Name/arg", if it ran (the median when it was repeated).
  std::optional<Zeiten> zeiten(const std::string& name) const {
    const auto it = zeiten_.find(name);
    if (it == zeiten_.end()) return std::nullopt;
    return it->second;
  }

  // One row: the figure's wall and CPU time, each as a ratio to the reference's, against the goal
  // (a ratio; 0 for a figure shown without one).
  void zeile(const char* was, const std::string& figur, const std::string& bezug, double ziel) const {
    const auto f = zeiten(figur), b = zeiten(bezug);
    if (!f || !b) return;
    const double rw = f->wandMs / b->wandMs, rc = f->cpuMs / b->cpuMs;
    std::printf("%-36s wall %9.3f / %9.3f = %6.2fx   cpu %9.3f / %9.3f = %6.2fx", was, f->wandMs,
                b->wandMs, rw, f->cpuMs, b->cpuMs, rc);
    if (ziel > 0)
      std::printf("   goal <= %.2fx (%s)", ziel, rw <= ziel && rc <= ziel ? "met" : "MISSED");
    std::printf("\n");
  }

 private:
  static std::string schluessel(const benchmark::BenchmarkName& n) {
    return n.args.empty() ? n.function_name : n.function_name + "/" + n.args;
  }
  static double zuMs(benchmark::TimeUnit u) {
    switch (u) {
      case benchmark::kNanosecond: return 1e6;
      case benchmark::kMicrosecond: return 1e3;
      case benchmark::kMillisecond: return 1;
      case benchmark::kSecond: return 1e-3;
    }
    return 1;
  }
  std::map<std::string, Zeiten> zeiten_;
};

}  // namespace pym::bench
