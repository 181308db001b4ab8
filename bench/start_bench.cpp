// The panel program from process start to its first painted frame, and its peak resident size at
// that frame (after Start), against the smallest Qt widget programs showing a window of the same
// size: with one label (the reference, as it too loads a font and draws text) and empty; all
// headless (offscreen), all with the erstes_bild probe preloaded, started in turn so that drift on
// a shared machine hits them alike. The panel runs on a configuration of its own that points at an
// archive of 1000 shifts, on its widget face and on its Qt Quick face (--quick, the software scene
// graph), the latter also against the former. The widget panel also starts on widths whose pictures
// do not ship and are drawn at start-up (1366, and 1920 with the largest pictures), against the
// shipped 1280.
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
#include <optional>
#include <string>
#include <vector>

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
// hung (30 s) without painting, its standard error then in `fehlerDatei`.
std::optional<Lauf> starten(const std::vector<std::string>& argumente, const fs::path& ordner,
                            const fs::path& fehlerDatei) {
  std::vector<std::string> umgebung;
  for (char** e = environ; *e; ++e) {
    const std::string v = *e;
    if (v.rfind("LD_PRELOAD=", 0) != 0 && v.rfind("QT_QPA_PLATFORM=", 0) != 0) umgebung.push_back(v);
  }
  umgebung.push_back("LD_PRELOAD=" SHIFTSELECT_SONDE);
  umgebung.push_back("QT_QPA_PLATFORM=offscreen");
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
    if (poll(&p, 1, 30000) <= 0) {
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

}  // namespace

}  // namespace pym::bench

int main(int argc, char** argv) {
  using namespace pym::bench;
  const int runden = argc > 1 ? std::atoi(argv[1]) : 21;
  if (runden < 1) return 2;

  std::string muster = (fs::temp_directory_path() / "shiftselect-start-bench-XXXXXX").string();
  if (!mkdtemp(muster.data())) return 1;
  const fs::path ordner = muster;
  tausendSchichtenSchreiben(ordner / "c");
  const auto konfiguration = [&](int breite) {
    const fs::path datei = ordner / ("panel" + std::to_string(breite) + ".ini");
    std::ofstream(datei) << "[control]\nMaschinenBezeichnung = X7\nArchivAppendix = S\n"
                            "ArchivDir = C:\\Archiv\\\nDatumFormat = 1\n"
                            "[host]\naufloesung = " << breite << "\ndrive.C = c\n"
                            "errorlog = errors.log\n";
    return datei.string();
  };
  // The programs' own folders (data, runtime) inside the temporary one, not the user's.
  fs::create_directories(ordner / "xdg-data");
  fs::create_directories(ordner / "xdg-runtime");
  fs::permissions(ordner / "xdg-runtime", fs::perms::owner_all, fs::perm_options::replace);
  setenv("XDG_DATA_HOME", (ordner / "xdg-data").c_str(), 1);
  setenv("XDG_RUNTIME_DIR", (ordner / "xdg-runtime").c_str(), 1);

  const auto panelBei = [&](int breite) {
    return std::vector<std::string>{SHIFTSELECT_PANEL, "--headless", "--config", konfiguration(breite),
                                    "--today", "2024-05-20"};
  };
  const std::vector<std::string> panel = panelBei(1280);
  const std::vector<std::string> panel1366 = panelBei(1366);
  const std::vector<std::string> panel1920 = panelBei(1920);
  const std::vector<std::string> quick = [&] {
    std::vector<std::string> a = panel;
    a.push_back("--quick");
    return a;
  }();
  const fs::path fehler = ordner / "stderr.txt";
  const auto scheitern = [&](const char* wer) {
    std::fprintf(stderr, "start_bench: %s did not paint a frame; its standard error:\n", wer);
    std::ifstream f(fehler);
    std::fprintf(stderr, "%s\n", std::string(std::istreambuf_iterator<char>(f), {}).c_str());
    fs::remove_all(ordner);
    return 1;
  };

  // One start of each first, untimed: the size of the panel's window for the empty one, and the
  // programs and libraries in the page cache for both.
  const auto probe = starten(panel, ordner, fehler);
  if (!probe) return scheitern("shiftselect-panel");
  const auto quickProbe = starten(quick, ordner, fehler);
  if (!quickProbe) return scheitern("shiftselect-panel --quick");
  const std::vector<std::string> beschriftet = {SHIFTSELECT_REFERENZ, probe->groesse, "--label"};
  const std::vector<std::string> leer = {SHIFTSELECT_REFERENZ, probe->groesse};
  if (!starten(beschriftet, ordner, fehler) || !starten(leer, ordner, fehler))
    return scheitern("referenzfenster");
  if (!starten(panel1366, ordner, fehler) || !starten(panel1920, ordner, fehler))
    return scheitern("shiftselect-panel on a drawn width");

  struct Reihe {
    std::vector<double> ms;
    std::vector<long> kib;
  } panelReihe, quickReihe, beschriftetReihe, leerReihe, reihe1366, reihe1920;
  for (int r = 0; r < runden; ++r) {
    for (auto [argumente, reihe] : {std::pair{&panel, &panelReihe}, std::pair{&quick, &quickReihe},
                                    std::pair{&beschriftet, &beschriftetReihe}, std::pair{&leer, &leerReihe},
                                    std::pair{&panel1366, &reihe1366}, std::pair{&panel1920, &reihe1920}}) {
      const auto l = starten(*argumente, ordner, fehler);
      if (!l) return scheitern(argumente->front().c_str());
      reihe->ms.push_back(l->ms);
      reihe->kib.push_back(l->spitzeKiB);
    }
  }
  fs::remove_all(ordner);

  const auto mib = [](const Reihe& r) { return static_cast<double>(median(r.kib)) / 1024; };
  std::printf("headless, window %s (Qt Quick face %s), median of %d starts each, taken in turn\n",
              probe->groesse.c_str(), quickProbe->groesse.c_str(), runden);
  const auto zeit = [&](const char* name, const Reihe& figur, const char* bezugName, const Reihe& bezug,
                        double ziel) {
    const double p = median(figur.ms), b = median(bezug.ms);
    std::printf("start to first frame   %-11s %8.1f ms / %-18s %8.1f ms = %5.2fx", name, p, bezugName, b,
                p / b);
    if (ziel > 0) std::printf("   goal <= %.2fx (%s)", ziel, p / b <= ziel ? "met" : "MISSED");
    std::printf("\n");
  };
  const auto speicher = [&](const char* name, const Reihe& figur, const char* bezugName, const Reihe& bezug,
                            double ziel) {
    const double p = mib(figur), b = mib(bezug);
    std::printf("peak RSS (VmHWM)       %-11s %8.1f MiB - %-17s %8.1f MiB = %+5.1f MiB", name, p, bezugName,
                b, p - b);
    if (ziel > 0) std::printf("   goal <= +%.0f MiB (%s)", ziel, p - b <= ziel ? "met" : "MISSED");
    std::printf("\n");
  };
  zeit("panel", panelReihe, "window with label", beschriftetReihe, 1.6);
  zeit("panel", panelReihe, "empty window", leerReihe, 0);
  zeit("Qt Quick", quickReihe, "window with label", beschriftetReihe, 0);
  zeit("Qt Quick", quickReihe, "widget panel", panelReihe, 0);
  // 1366 is held to the goal: its window is about as large as 1280's, so the difference is the
  // drawing of its pictures. 1920's window has twice the pixels to paint, which costs on any width.
  zeit("panel 1366", reihe1366, "panel 1280", panelReihe, 1.3);
  zeit("panel 1920", reihe1920, "panel 1280", panelReihe, 0);
  speicher("panel", panelReihe, "window with label", beschriftetReihe, 14);
  speicher("panel", panelReihe, "empty window", leerReihe, 0);
  speicher("Qt Quick", quickReihe, "window with label", beschriftetReihe, 0);
  speicher("Qt Quick", quickReihe, "widget panel", panelReihe, 0);
  return 0;
}
