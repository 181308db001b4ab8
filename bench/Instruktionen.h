#pragma once
// Instructions per timed step: this program is run again under callgrind for one benchmark at a
// time, collecting only inside `gemessen` (Uhren.h), at most four at once; each run writes how many
// steps it timed to the file SHIFTSELECT_SCHRITTE names, and the instructions it counted are read
// from its callgrind output. Instructions are the figure a loaded machine does not blur.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "Memcpy.h"
#include "Uhren.h"

extern char** environ;

namespace pym::bench {

// In a run under callgrind: writes the count of timed steps and says so (the program then ends).
inline bool schritteMelden() {
  const char* datei = std::getenv("SHIFTSELECT_SCHRITTE");
  if (!datei) return false;
  std::ofstream(datei) << gSchritte << "\n";
  return true;
}

// Instructions per step of each benchmark in `namen` ("Name" or "Name/arg"); one that did not run
// is left out. `zusatz` goes to each run's command line.
inline std::map<std::string, double> instruktionenZaehlen(const std::string& selbst,
                                                          const std::vector<std::string>& namen,
                                                          const std::vector<std::string>& zusatz = {}) {
  namespace fs = std::filesystem;
  std::string muster = (fs::temp_directory_path() / "shiftselect-callgrind-XXXXXX").string();
  if (!mkdtemp(muster.data())) return {};
  const fs::path ordner = muster;
  struct Lauf {
    std::string name;
    pid_t pid;
    fs::path aus, schritte;
  };
  std::vector<Lauf> laufend;
  std::map<std::string, double> ergebnis;
  const auto abschliessen = [&](const Lauf& l) {
    int status = 0;
    waitpid(l.pid, &status, 0);
    std::ifstream s(l.schritte), a(l.aus);
    long schritte = 0;
    s >> schritte;
    std::string zeile;
    while (std::getline(a, zeile))
      if (zeile.rfind("totals:", 0) == 0 && schritte > 0)
        ergebnis[l.name] = std::strtod(zeile.c_str() + 7, nullptr) / static_cast<double>(schritte);
  };
  int nummer = 0;
  for (const std::string& name : namen) {
    if (laufend.size() == 4) {
      abschliessen(laufend.front());
      laufend.erase(laufend.begin());
    }
    const std::string n = std::to_string(++nummer);
    Lauf l{name, 0, ordner / (n + ".callgrind"), ordner / (n + ".schritte")};
    std::vector<std::string> a = {"valgrind", "--tool=callgrind", "--collect-atstart=no",
                                  "--callgrind-out-file=" + l.aus.string(), selbst,
                                  "--benchmark_filter=^" + name + "/", "--benchmark_min_time=0.05"};
    a.insert(a.end(), zusatz.begin(), zusatz.end());
    std::vector<std::string> umgebung;
    for (char** e = environ; *e; ++e) umgebung.emplace_back(*e);
    umgebung.push_back("SHIFTSELECT_SCHRITTE=" + l.schritte.string());
    umgebung.push_back(kMemcpyInSchleifen);
    std::vector<char*> argv, env;
    for (auto& v : a) argv.push_back(v.data());
    argv.push_back(nullptr);
    for (auto& v : umgebung) env.push_back(v.data());
    env.push_back(nullptr);
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_addopen(&aktionen, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&aktionen, STDERR_FILENO, (ordner / (n + ".log")).c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int fehler = posix_spawnp(&l.pid, "valgrind", &aktionen, nullptr, argv.data(), env.data());
    posix_spawn_file_actions_destroy(&aktionen);
    if (fehler == 0) laufend.push_back(l);
  }
  for (const Lauf& l : laufend) abschliessen(l);
  std::error_code f;
  fs::remove_all(ordner, f);
  return ergebnis;
}

}  // namespace pym::bench
