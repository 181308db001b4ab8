// The panel program from process start to its first painted frame, and its peak resident size at
// that frame (after Start), against the smallest Qt widget programs showing a window of the same
// size: with one label (the reference, as it too loads a font and draws text), empty, and with
// Qt's own calendar widget; all headless (offscreen), all with the erstes_bild probe preloaded,
// started in turn in every round so that drift on a shared machine hits a round's figure and its
// reference alike: a row gives the median of the per-round ratios and their minimum. The panel
// runs on configurations of its own that point at an archive of 1000 shifts (and of none, 10,000
// and 100,000 files), on its widget face and on its Qt Quick face (--quick, the software scene
// graph), the latter also against the former. Each program is also started once under callgrind,
// for the instructions of the whole process up to that frame.
// The widget panel also starts on widths whose pictures do not ship and are drawn at start-up
// (1366, and 1920 with the largest pictures), against the shipped 1280.
//
//   start_bench [ROUNDS]    (default 21)
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Memcpy.h"
#include "Tausend.h"

extern char** environ;

namespace pym::bench {

namespace {

namespace fs = std::filesystem;

struct Lauf {
  double ms;      // process start to first painted frame
  long spitzeKiB;  // VmHWM at that frame
  std::string groesse;
};

long long jetztNs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

// Starts `argumente` with the probe preloaded and reads its line; none when the program ended or
// hung (30 s, 300 under callgrind) without painting, its standard error then in `fehlerDatei`.
// With `callgrind`, the program runs under it and writes its counts there.
std::optional<Lauf> starten(std::vector<std::string> argumente, const fs::path& ordner,
                            const fs::path& fehlerDatei, const fs::path& callgrind = {}) {
  if (!callgrind.empty())
    argumente.insert(argumente.begin(),
                     {"/usr/bin/valgrind", "--tool=callgrind", "--trace-children=yes",
                      "--callgrind-out-file=" + callgrind.string()});
  std::vector<std::string> umgebung;
  for (char** e = environ; *e; ++e) {
    const std::string v = *e;
    if (v.rfind("LD_PRELOAD=", 0) != 0 && v.rfind("QT_QPA_PLATFORM=", 0) != 0) umgebung.push_back(v);
  }
  umgebung.push_back("LD_PRELOAD=" SHIFTSELECT_SONDE);
  umgebung.push_back("QT_QPA_PLATFORM=offscreen");
  if (!callgrind.empty()) umgebung.push_back(kMemcpyInSchleifen);
  std::vector<char*> env, argv;
  for (auto& v : umgebung) env.push_back(v.data());
  env.push_back(nullptr);
  std::vector<std::string> a = argumente;
  for (auto& v : a) argv.push_back(v.data());
  argv.push_back(nullptr);

  int rohr[2];
  if (pipe2(rohr, O_CLOEXEC) != 0) return std::nullopt;
  posix_spawn_file_actions_t aktionen;
  posix_spawn_file_actions_init(&aktionen);
  posix_spawn_file_actions_adddup2(&aktionen, rohr[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&aktionen, STDERR_FILENO, fehlerDatei.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addchdir_np(&aktionen, ordner.c_str());
  pid_t pid = 0;
  const long long start = jetztNs();
  const int fehler = posix_spawn(&pid, argv[0], &aktionen, nullptr, argv.data(), env.data());
  posix_spawn_file_actions_destroy(&aktionen);
  close(rohr[1]);
  if (fehler != 0) {
    close(rohr[0]);
    return std::nullopt;
  }
  std::string ausgabe;
  char puffer[4096];
  for (;;) {
    pollfd p{rohr[0], POLLIN, 0};
    if (poll(&p, 1, callgrind.empty() ? 30000 : 300000) <= 0) {
      kill(pid, SIGKILL);
      break;
    }
    const ssize_t n = read(rohr[0], puffer, sizeof puffer);
    if (n <= 0) break;
    ausgabe.append(puffer, static_cast<std::size_t>(n));
  }
  close(rohr[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  const std::size_t z = ausgabe.find("erstes-bild ");
  if (z == std::string::npos) return std::nullopt;
  long long ns = 0;
  long kib = 0;
  char groesse[32] = {};
  if (std::sscanf(ausgabe.c_str() + z, "erstes-bild ns=%lld size=%31s vmhwm_kib=%ld", &ns, groesse,
                  &kib) != 3)
    return std::nullopt;
  return Lauf{static_cast<double>(ns - start) / 1e6, kib, groesse};
}

template <class T>
T median(std::vector<T> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// The instructions a callgrind output counted.
std::optional<double> instruktionen(const fs::path& callgrind) {
  std::ifstream f(callgrind);
  std::string zeile;
  while (std::getline(f, zeile))
    if (zeile.rfind("totals:", 0) == 0) return std::strtod(zeile.c_str() + 7, nullptr);
  return std::nullopt;
}

// Beyond the 1000 shifts, `weitere` empty files that match the names of machine X7 from 2000 on,
// twelve a day: all older than the six months, so the scan reads and drops them.
void aeltereSchreiben(const fs::path& archiv, int weitere) {
  int jahr = 2000, monat = 1, tag = 1, nummer = 1;
  for (int i = 0; i < weitere; ++i) {
    char name[64];
    std::snprintf(name, sizeof name, "HX7S%02d%02d%02d_%02d.CSV", tag, monat, jahr % 100, nummer);
    std::ofstream(archiv / name);
    if (++nummer > 12) {
      nummer = 1;
      if (++tag > 28) {
        tag = 1;
        if (++monat > 12) monat = 1, ++jahr;
      }
    }
  }
}

}  // namespace

}  // namespace pym::bench

int main(int argc, char** argv) {
  using namespace pym::bench;
  const int runden = argc > 1 ? std::atoi(argv[1]) : 21;
  if (runden < 1) return 2;

  std::string muster = (fs::temp_directory_path() / "shiftselect-start-bench-XXXXXX").string();
  if (!mkdtemp(muster.data())) return 1;
  const fs::path ordner = muster;
  // One configuration for each archive: drive C: is its folder.
  const auto konfiguration = [&](const std::string& name, int breite) {
    const fs::path ini = ordner / (name + std::to_string(breite) + ".ini");
    std::ofstream(ini) << "[control]\nMaschinenBezeichnung = X7\nArchivAppendix = S\n"
                          "ArchivDir = C:\\Archiv\\\nDatumFormat = 1\n"
                          "[host]\naufloesung = " << breite << "\ndrive.C = " << name << "\n"
                          "errorlog = errors.log\n";
    return ini;
  };
  tausendSchichtenSchreiben(ordner / "c");
  fs::create_directories(ordner / "c0" / "Archiv");
  for (const auto& [name, weitere] : {std::pair{"c10k", 9000}, std::pair{"c100k", 99000}}) {
    tausendSchichtenSchreiben(ordner / name);
    aeltereSchreiben(ordner / name / "Archiv", weitere);
  }
  // The programs' own folders (data, runtime) inside the temporary one, not the user's.
  fs::create_directories(ordner / "xdg-data");
  fs::create_directories(ordner / "xdg-runtime");
  fs::permissions(ordner / "xdg-runtime", fs::perms::owner_all, fs::perm_options::replace);
  setenv("XDG_DATA_HOME", (ordner / "xdg-data").c_str(), 1);
  setenv("XDG_RUNTIME_DIR", (ordner / "xdg-runtime").c_str(), 1);

  const auto panelAuf = [&](const std::string& laufwerk, int breite = 1280) {
    return std::vector<std::string>{SHIFTSELECT_PANEL, "--headless", "--config",
                                    konfiguration(laufwerk, breite).string(), "--today", "2024-05-20"};
  };
  const std::vector<std::string> panel = panelAuf("c");
  const std::vector<std::string> quick = [&] {
    std::vector<std::string> a = panel;
    a.push_back("--quick");
    return a;
  }();
  const fs::path fehler = ordner / "stderr.txt";
  const auto scheitern = [&](const std::string& wer) {
    std::fprintf(stderr, "start_bench: %s did not paint a frame; its standard error:\n", wer.c_str());
    std::ifstream f(fehler);
    std::fprintf(stderr, "%s\n", std::string(std::istreambuf_iterator<char>(f), {}).c_str());
    fs::remove_all(ordner);
    return 1;
  };

  // One start of each first, untimed: the size of the panel's window for the references, and the
  // programs and libraries in the page cache for all.
  const auto probe = starten(panel, ordner, fehler);
  if (!probe) return scheitern("shiftselect-panel");
  const auto quickProbe = starten(quick, ordner, fehler);
  if (!quickProbe) return scheitern("shiftselect-panel --quick");

  struct Programm {
    std::string name;
    std::vector<std::string> argumente;
    std::vector<double> ms = {};
    std::vector<long> kib = {};
    std::optional<double> instr = {};
  };
  std::vector<Programm> programme = {
      {"panel", panel},
      {"Qt Quick", quick},
      {"window with label", {SHIFTSELECT_REFERENZ, probe->groesse, "--label"}},
      {"empty window", {SHIFTSELECT_REFERENZ, probe->groesse}},
      {"QCalendarWidget", {SHIFTSELECT_REFERENZ, probe->groesse, "--calendar"}},
      {"panel, 0 files", panelAuf("c0")},
      {"panel, 10k files", panelAuf("c10k")},
      {"panel, 100k files", panelAuf("c100k")},
      {"panel 1366", panelAuf("c", 1366)},
      {"panel 1920", panelAuf("c", 1920)},
  };
  for (Programm& pr : programme)
    if (!starten(pr.argumente, ordner, fehler)) return scheitern(pr.name);
  for (int r = 0; r < runden; ++r)
    for (Programm& pr : programme) {
      const auto l = starten(pr.argumente, ordner, fehler);
      if (!l) return scheitern(pr.name);
      pr.ms.push_back(l->ms);
      pr.kib.push_back(l->spitzeKiB);
    }
  // Then each once under callgrind, the whole process up to its first frame.
  for (Programm& pr : programme) {
    const fs::path aus = ordner / "callgrind.out";
    if (starten(pr.argumente, ordner, fehler, aus)) pr.instr = instruktionen(aus);
    fs::remove(aus);
  }
  fs::remove_all(ordner);

  const auto finden = [&](const char* name) -> const Programm& {
    for (const Programm& pr : programme)
      if (pr.name == name) return pr;
    std::abort();
  };
  std::printf("headless, window %s (Qt Quick face %s), %d rounds, the programs started in turn in each;\n"
              "times as the median of the per-round ratios (their minimum beside it), instructions of"
              " one start under callgrind\n",
              probe->groesse.c_str(), quickProbe->groesse.c_str(), runden);
  const auto zeit = [&](const char* name, const char* bezugName, double zielZeit, double zielInstr) {
    const Programm& f = finden(name);
    const Programm& b = finden(bezugName);
    std::vector<double> q;
    for (std::size_t i = 0; i < f.ms.size(); ++i) q.push_back(f.ms[i] / b.ms[i]);
    const double m = median(q);
    bool erreicht = zielZeit <= 0 || m <= zielZeit;
    std::printf("start to first frame  %-17s / %-17s", name, bezugName);
    if (f.instr && b.instr) {
      const double ri = *f.instr / *b.instr;
      std::printf("  instr %7.1f M / %7.1f M = %5.2fx", *f.instr / 1e6, *b.instr / 1e6, ri);
      erreicht = erreicht && (zielInstr <= 0 || ri <= zielInstr);
    } else {
      std::printf("  instr %27s", "(not counted)");
      erreicht = erreicht && zielInstr <= 0;
    }
    std::printf("   wall %7.1f ms / %7.1f ms = %5.2fx (min %5.2fx)", median(f.ms), median(b.ms), m,
                *std::min_element(q.begin(), q.end()));
    if (zielZeit > 0 || zielInstr > 0) {
      std::printf("   goal");
      if (zielInstr > 0) std::printf(" instr <= %.2fx", zielInstr);
      if (zielZeit > 0) std::printf(" wall <= %.2fx", zielZeit);
      std::printf(" (%s)", erreicht ? "met" : "MISSED");
    }
    std::printf("\n");
  };
  const auto speicher = [&](const char* name, const char* bezugName, double ziel) {
    const auto mib = [](const Programm& pr) { return static_cast<double>(median(pr.kib)) / 1024; };
    const double p = mib(finden(name)), b = mib(finden(bezugName));
    std::printf("peak RSS (VmHWM)      %-17s - %-17s %8.1f MiB - %8.1f MiB = %+5.1f MiB", name,
                bezugName, p, b, p - b);
    if (ziel > 0) std::printf("   goal <= +%.0f MiB (%s)", ziel, p - b <= ziel ? "met" : "MISSED");
    std::printf("\n");
  };
  zeit("panel", "window with label", 1.3, 1.3);
  zeit("panel", "QCalendarWidget", 1.0, 0);
  zeit("panel", "empty window", 0, 0);
  zeit("Qt Quick", "window with label", 0, 0);
  zeit("Qt Quick", "panel", 0, 0);
  zeit("panel, 0 files", "panel", 0, 0);
  zeit("panel, 10k files", "panel", 0, 0);
  zeit("panel, 100k files", "panel", 1.5, 1.5);
  // Both drawn widths are held to the goal: 1366's window is about as large as 1280's, so the
  // difference is the drawing of its pictures; 1920's has twice the pixels to paint as well.
  zeit("panel 1366", "panel", 1.3, 0);
  zeit("panel 1920", "panel", 1.3, 0);
  speicher("panel", "window with label", 14);
  speicher("panel", "empty window", 0);
  speicher("QCalendarWidget", "window with label", 0);
  speicher("Qt Quick", "window with label", 0);
  speicher("Qt Quick", "panel", 0);
  return 0;
}
