// The archive scan against a bare listing of the same nine folders, in the same process: how much
// the pattern, the fields, keeping the newest 1000 and the exchange sort add to what the directory
// listing costs anyway, and that the scan grows linearly with the number of directory entries.
//
//   scan_bench [--benchmark_filter=...]    (folders are made under $TMPDIR and removed afterwards)
// The figure held to the goal is the one for 40,000 entries.
#include <benchmark/benchmark.h>
#include <dirent.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Sammler.h"
#include "archive/SchichtTabelle.h"
#include "platform/Dienste.h"
#include "platform/PosixDateisystem.h"

namespace {

namespace fs = std::filesystem;

constexpr int kOrdner = 9;  // Shift.1 .. Shift.8 and the archive

fs::path& basis() {
  static fs::path b = [] {
    std::string v = (fs::temp_directory_path() / "shiftselect-scan-bench-XXXXXX").string();
    if (!::mkdtemp(v.data())) std::abort();
    return fs::path(v);
  }();
  return b;
}

fs::path ordner(const fs::path& wurzel, int k) {
  return k < 8 ? wurzel / "ZelvoPYM" / ("Shift." + std::to_string(k + 1)) : wurzel / "Archiv";
}

// `anzahl` directory entries over the nine folders, half of them shift files of this machine and
// half other files (another machine's shift files and log files).
const fs::path& archiv(int anzahl) {
  static std::map<int, fs::path> fertig;
  auto it = fertig.find(anzahl);
  if (it != fertig.end()) return it->second;
  const fs::path wurzel = basis() / std::to_string(anzahl);
  for (int k = 0; k < kOrdner; ++k) fs::create_directories(ordner(wurzel, k));
  char name[64];
  for (int i = 0; i < anzahl; ++i) {
    const int s = i / 2;
    if (i % 2 == 0)
      std::snprintf(name, sizeof name, "HX7S%02d%02d%02d_%02d.CSV", 1 + s % 28, 1 + s / 28 % 12,
                    s / 336 % 100, 1 + s / 33600 % 99);
    else if (s % 2 == 0)
      std::snprintf(name, sizeof name, "HX9S%02d%02d%02d_%02d.CSV", 1 + s % 28, 1 + s / 28 % 12,
                    s / 336 % 100, 1 + s / 33600 % 99);
    else
      std::snprintf(name, sizeof name, "Protokoll_%06d.log", s);
    std::ofstream(ordner(wurzel, i % kOrdner) / name).put('\n');
  }
  return fertig.emplace(anzahl, wurzel).first->second;
}

class StilleKomponente : public pym::FehlerKomponente {
 public:
  void ErrMessage(double&, std::string&, std::string&, std::string&, bool) override {}
};

void einrichten(const fs::path& wurzel) {
  static pym::PosixDateisystem dateisystem;
  auto& d = pym::dienste();
  d.dateisystem = &dateisystem;
  d.errKomponente = [] { return std::make_unique<StilleKomponente>(); };  // the left-out report
  d.pfadAbbilden = [w = wurzel.string()](const std::string& windows) {
    std::string p = windows.rfind("C:", 0) == 0 ? w + windows.substr(2) : windows;
    for (char& c : p)
      if (c == '\\') c = '/';
    return p;
  };
}

void Scan(benchmark::State& state) {
  const fs::path& wurzel = archiv(static_cast<int>(state.range(0)));
  einrichten(wurzel);
  const pym::ArchivQuelle quelle{"X7", "S", (wurzel / "Archiv").string()};
  auto tabelle = std::make_unique<pym::SchichtTabelle>();
  for (auto _ : state) {
    tabelle->SchichtenErfassen(quelle);
    benchmark::DoNotOptimize(tabelle->SchichtAnzahl);
  }
  state.counters["shifts"] = tabelle->SchichtAnzahl.wert();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void Listing(benchmark::State& state) {
  const fs::path& wurzel = archiv(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    std::vector<std::string> namen;
    for (int k = 0; k < kOrdner; ++k) {
      DIR* dir = ::opendir(ordner(wurzel, k).c_str());
      while (const dirent* e = ::readdir(dir)) namen.emplace_back(e->d_name);
      ::closedir(dir);
    }
    benchmark::DoNotOptimize(namen.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

constexpr int kGroessen[] = {1000, 10000, 40000, 100000};
constexpr int kZiel = 40000;  // nine folders with 20,000 matching and 20,000 other files

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // Scan and listing of one size one after the other, so that drift hits both alike.
  for (int n : kGroessen) {
    benchmark::RegisterBenchmark("Scan", Scan)->Arg(n)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Listing", Listing)->Arg(n)->Unit(benchmark::kMillisecond);
  }
  pym::bench::Sammler sammler;
  benchmark::RunSpecifiedBenchmarks(&sammler);
  std::printf("\nentries  scan ms  listing ms  scan/listing  scan us per entry\n");
  for (int n : kGroessen) {
    const std::string k = std::to_string(n);
    const auto s = sammler.ms("Scan/" + k), l = sammler.ms("Listing/" + k);
    if (!s || !l) continue;
    std::printf("%7d  %7.2f  %10.2f  %12.2f  %17.3f", n, *s, *l, *s / *l, *s * 1000.0 / n);
    if (n == kZiel) std::printf("   goal <= 1.50 (%s)", *s / *l <= 1.5 ? "met" : "MISSED");
    std::printf("\n");
  }
  std::error_code f;
  fs::remove_all(basis(), f);
  benchmark::Shutdown();
  return 0;
}
