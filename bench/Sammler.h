#pragma once
// The console reporter, keeping each benchmark's time by name, so that a program can print its
// figures as ratios against references measured in the same run: these machines are shared and
// absolute times drift between runs.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <optional>
#include <string>

namespace pym::bench {

class Sammler : public benchmark::ConsoleReporter {
 public:
  // Colour only on a terminal, so that a saved run reads as plain text.
  Sammler() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs)
      if (!r.error_occurred && (r.run_type == Run::RT_Iteration || r.aggregate_name == "median"))
        zeiten_[schluessel(r.run_name)] = r.GetAdjustedRealTime() / zuMs(r.time_unit);
    ConsoleReporter::ReportRuns(runs);
  }

  // Milliseconds per iteration of benchmark "Name" or "Name/arg", if it ran (the median when it
  // was repeated).
  std::optional<double> ms(const std::string& name) const {
    const auto it = zeiten_.find(name);
    if (it == zeiten_.end()) return std::nullopt;
    return it->second;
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
  std::map<std::string, double> zeiten_;
};

}  // namespace pym::bench
