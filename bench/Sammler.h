#pragma once
// The console reporter, keeping each benchmark's wall and process CPU time of every round by name,
// so that a program can print its figures as ratios against references measured in the same run:
// these machines are shared and absolute times drift between runs. A program runs all its
// benchmarks once per round, in turn, so that a round's figure and its reference meet the same
// load; a row gives the median of the per-round ratios and their minimum, and beside them the
// instructions per step counted under callgrind (Instruktionen.h), which load does not blur.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace pym::bench {

struct Zeiten {
  double wandMs;  // wall time per iteration
  double cpuMs;   // CPU time of the whole process per iteration
};

// The goals of a row, each a ratio; 0 for none.
struct Ziele {
  double zeit = 0;   // wall and process CPU, median of the per-round ratios
  double instr = 0;  // instructions per step
};

template <class T>
T median(std::vector<T> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

class Sammler : public benchmark::ConsoleReporter {
 public:
  // Colour only on a terminal, so that a saved run reads as plain text.
  Sammler() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) {
      if (r.error_occurred || r.run_type != Run::RT_Iteration) continue;
      // Benchmarks that time a step of their own (Uhren.h) give its CPU time as a counter; the
      // others are timed by the library, with the process's CPU clock.
      const auto c = r.counters.find("cpu_ms");
      runden_[schluessel(r.run_name)].push_back(
          {r.GetAdjustedRealTime() / zuMs(r.time_unit),
           c != r.counters.end() ? c->second.value : r.GetAdjustedCPUTime() / zuMs(r.time_unit)});
    }
    ConsoleReporter::ReportRuns(runs);
  }

  // The times of every round of benchmark "Name" or "Name/arg", in order.
  const std::vector<Zeiten>* runden(const std::string& name) const {
    const auto it = runden_.find(name);
    return it == runden_.end() ? nullptr : &it->second;
  }

  void setInstruktionen(std::map<std::string, double> jeSchritt) { instr_ = std::move(jeSchritt); }

  // One row: the figure's instructions, wall and CPU time, each as a ratio to the reference's,
  // against its goals.
  void zeile(const char* was, const std::string& figur, const std::string& bezug, Ziele ziel) const {
    const auto* f = runden(figur);
    const auto* b = runden(bezug);
    if (!f || !b || f->size() != b->size() || f->empty()) return;
    std::vector<double> rw, rc, fw, bw, fc, bc;
    for (std::size_t i = 0; i < f->size(); ++i) {
      rw.push_back((*f)[i].wandMs / (*b)[i].wandMs);
      rc.push_back((*f)[i].cpuMs / (*b)[i].cpuMs);
      fw.push_back((*f)[i].wandMs), bw.push_back((*b)[i].wandMs);
      fc.push_back((*f)[i].cpuMs), bc.push_back((*b)[i].cpuMs);
    }
    const double mw = median(rw), mc = median(rc);
    std::printf("%-36s", was);
    bool erreicht = true;
    const auto fi = instr_.find(figur), bi = instr_.find(bezug);
    if (fi != instr_.end() && bi != instr_.end()) {
      const double ri = fi->second / bi->second;
      std::printf(" instr %9.0f / %9.0f = %6.2fx ", fi->second, bi->second, ri);
      erreicht = ziel.instr <= 0 || ri <= ziel.instr;
    } else {
      std::printf(" instr %32s ", "(not counted)");
      erreicht = ziel.instr <= 0;
    }
    std::printf("  wall %9.3f / %9.3f = %6.2fx (min %5.2fx)   cpu %9.3f / %9.3f = %6.2fx (min %5.2fx)",
                median(fw), median(bw), mw, *std::min_element(rw.begin(), rw.end()), median(fc),
                median(bc), mc, *std::min_element(rc.begin(), rc.end()));
    if (ziel.zeit > 0) erreicht = erreicht && mw <= ziel.zeit && mc <= ziel.zeit;
    if (ziel.zeit > 0 || ziel.instr > 0) {
      std::printf("   goal");
      if (ziel.instr > 0) std::printf(" instr <= %.2fx", ziel.instr);
      if (ziel.zeit > 0) std::printf(" time <= %.2fx", ziel.zeit);
      std::printf(" (%s)", erreicht ? "met" : "MISSED");
    }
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
  std::map<std::string, std::vector<Zeiten>> runden_;
  std::map<std::string, double> instr_;
};

}  // namespace pym::bench
