// The archive scan against a plain readdir loop over the same nine folders (the floor: every entry
// read, nothing kept), in the same process: how much the pattern, the fields, keeping the newest
// 1000 and the exchange sort add to what the directory listing costs anyway, and that the scan
// grows linearly with the number of directory entries. Wall time and CPU time of the process, all
// benchmarks once per round, in turn, and the instructions of each under callgrind.
//
//   scan_bench [--benchmark_filter=...] [--runden=N]    (folders are made under $TMPDIR and removed
//                                                       afterwards)
// The figures held to the goal are those for 40,000 and 1,000,000 entries. Each size's folders are
// made once per run (empty files, so the million take inodes but no data blocks) and the runs under
// callgrind list the same folders (--ordner=) rather than making their own.
#include <benchmark/benchmark.h>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Instruktionen.h"
#include "Sammler.h"
#include "Uhren.h"
#include "archive/SchichtTabelle.h"
#include "global/Umgebung.h"
#include "platform/posix/PosixDateisystem.h"

namespace {

namespace fs = std::filesystem;

constexpr int kOrdner = 9;  // Shift.1 .. Shift.8 and the archive

// Where the folders are made; set by --ordner= in the runs under callgrind, which then only list.
std::string gOrdner;

fs::path& basis() {
  static fs::path b = [] {
    if (!gOrdner.empty()) return fs::path(gOrdner);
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
  if (fs::exists(wurzel / "fertig")) return fertig.emplace(anzahl, wurzel).first->second;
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
    const int fd = ::open((ordner(wurzel, i % kOrdner) / name).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) std::abort();
    ::close(fd);
  }
  std::ofstream(wurzel / "fertig");
  return fertig.emplace(anzahl, wurzel).first->second;
}

class StilleKomponente : public pym::FehlerKomponente {
 public:
  void ErrMessage(double&, std::string&, std::string&, std::string&, bool) override {}
};

void einrichten(const fs::path& wurzel) {
  static pym::PosixDateisystem dateisystem;
  auto& d = pym::StandardUmgebung().dienste;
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
  for (auto _ : state)
    pym::bench::gemessen(state, [&] {
      tabelle->SchichtenErfassen(pym::StandardUmgebung(), quelle);
      benchmark::DoNotOptimize(tabelle->SchichtAnzahl);
    });
  state.counters["shifts"] = tabelle->SchichtAnzahl.wert();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void Readdir(benchmark::State& state) {
  const fs::path& wurzel = archiv(static_cast<int>(state.range(0)));
  for (auto _ : state)
    pym::bench::gemessen(state, [&] {
      std::size_t eintraege = 0;
      for (int k = 0; k < kOrdner; ++k) {
        DIR* dir = ::opendir(ordner(wurzel, k).c_str());
        while (const dirent* e = ::readdir(dir)) eintraege += e->d_name[0] != '.';
        ::closedir(dir);
      }
      benchmark::DoNotOptimize(eintraege);
    });
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

constexpr int kGroessen[] = {1000, 10000, 40000, 100000, 1000000};
// Held to the goal: nine folders with 20,000 matching and 20,000 other files, and with a million.
bool gezielt(int g) { return g == 40000 || g == 1000000; }

}  // namespace

int main(int argc, char** argv) {
  using namespace pym::bench;
  int runden = 5;
  std::vector<char*> argumente;
  for (int i = 0; i < argc; ++i)
    if (std::strncmp(argv[i], "--runden=", 9) == 0)
      runden = std::atoi(argv[i] + 9);
    else if (std::strncmp(argv[i], "--ordner=", 9) == 0)
      gOrdner = argv[i] + 9;
    else
      argumente.push_back(argv[i]);
  if (runden < 1) return 2;
  int n = static_cast<int>(argumente.size());
  argumente.push_back(nullptr);
  benchmark::Initialize(&n, argumente.data());
  if (benchmark::ReportUnrecognizedArguments(n, argumente.data())) return 1;
  // Scan and readdir of one size one after the other, so that drift hits both alike.
  for (int g : kGroessen) {
    benchmark::RegisterBenchmark("Scan", Scan)->Arg(g)->Unit(benchmark::kMillisecond)->UseManualTime();
    benchmark::RegisterBenchmark("Readdir", Readdir)->Arg(g)->Unit(benchmark::kMillisecond)->UseManualTime();
  }
  Sammler sammler;
  const bool gezaehlt = std::getenv("SHIFTSELECT_SCHRITTE") != nullptr;
  for (int r = 0; r < (gezaehlt ? 1 : runden); ++r) benchmark::RunSpecifiedBenchmarks(&sammler);
  std::error_code f;
  if (schritteMelden()) {
    if (gOrdner.empty()) fs::remove_all(basis(), f);  // a run under callgrind started by hand
    return 0;
  }
  std::vector<std::string> namen;
  for (int g : kGroessen) {
    namen.push_back("Scan/" + std::to_string(g));
    namen.push_back("Readdir/" + std::to_string(g));
  }
  sammler.setInstruktionen(instruktionenZaehlen(argv[0], namen, {"--ordner=" + basis().string()}));
  fs::remove_all(basis(), f);
  std::printf("\nper scan: instructions (callgrind), and ms (median of %d rounds); scan / plain readdir of"
              " the same folders = ratio, times as the median of the per-round ratios;\ninstructions count"
              " this process only, not the kernel's reading of the folders, so the goal is on time\n",
              runden);
  for (int g : kGroessen) {
    const std::string k = std::to_string(g);
    const std::string was = "scan of " + std::to_string(g) + " entries";
    sammler.zeile(was.c_str(), "Scan/" + k, "Readdir/" + k, gezielt(g) ? Ziele{1.15, 0} : Ziele{});
  }
  benchmark::Shutdown();
  return 0;
}
