#include "fuzz/Umgebung.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/Dienste.h"
#include "platform/posix/PosixDateisystem.h"
#include "platform/host/Laufwerke.h"

namespace pym::fuzz {

namespace {

class SammelndeKomponente : public FehlerKomponente {
 public:
  explicit SammelndeKomponente(std::vector<Bericht>& ziel) : ziel_(ziel) {}
  void ErrMessage(double& nummer, std::string& beschreibung, std::string&, std::string& prozedur,
                  bool) override {
    ziel_.push_back({nummer, prozedur, beschreibung});
  }

 private:
  std::vector<Bericht>& ziel_;
};

// Whether the folder exists, so that a broken invariant of a target without files creates none.
bool& angelegt() {
  static bool a = false;
  return a;
}

}  // namespace

Umgebung& Umgebung::einmal() {
  static Umgebung u;
  angelegt() = true;
  return u;
}

Umgebung::Umgebung() {
  std::string muster = (std::filesystem::temp_directory_path() / "ss-fuzz-XXXXXX").string();
  if (!mkdtemp(muster.data())) verletzt("mkdtemp failed");
  wurzel = muster;
  archiv = wurzel / "Archiv";
  std::filesystem::create_directories(archiv);
  // A clock that stands still: the time a read takes would otherwise steer the fuzzer's mutations
  // (it sees the values compared), and a run would not repeat. The time bound is the suite's to test.
  static PosixDateisystem dateisystem([] { return std::chrono::steady_clock::time_point{}; });
  Dienste& d = dienste();
  d.dateisystem = &dateisystem;
  Laufwerke laufwerke;
  laufwerke.setzen('C', wurzel);
  d.pfadAbbilden = [laufwerke](const std::string& pfad) { return laufwerke.abbilden(pfad); };
  d.errKomponente = [this] { return std::make_unique<SammelndeKomponente>(berichte); };
}

// The folder goes when the process ends normally (the fuzzer's -max_total_time or -runs, a replay)
// and when an invariant breaks. Removing it from an atexit handler registered here would run after
// this object is gone, and so would remove nothing.
Umgebung::~Umgebung() { wegraeumen(); }

void Umgebung::wegraeumen() {
  std::error_code f;
  if (!wurzel.empty()) std::filesystem::remove_all(wurzel, f);
}

void verletzt(const std::string& was) {
  std::fprintf(stderr, "invariant broken: %s\n", was.c_str());
  if (angelegt()) Umgebung::einmal().wegraeumen();
  std::abort();
}

std::string Umgebung::geschrieben(const std::string& name) const {
  std::string aus = name;
  for (std::size_t i = 0; i < aus.size(); ++i) {
    const char c = aus[i];
    const bool buchstabe = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (!buchstabe) continue;
    const bool gross = schreibweise_ == 2 || (schreibweise_ == 3 && i % 2 == 0) ||
                       (schreibweise_ == 0 && c >= 'A' && c <= 'Z');
    aus[i] = static_cast<char>(gross ? (c & ~0x20) : (c | 0x20));
  }
  return aus;
}

std::filesystem::path Umgebung::ordner(int n) const {
  return n == 0 ? archiv : wurzel / geschrieben("ZelvoPYM") / geschrieben("Shift." + std::to_string(n));
}

void Umgebung::leeren(int schreibweise) {
  std::error_code f;
  for (const auto& e : std::filesystem::directory_iterator(wurzel, f))
    std::filesystem::remove_all(e.path(), f);
  schreibweise_ = schreibweise % 4;
  archiv = wurzel / geschrieben("Archiv");
  std::filesystem::create_directories(archiv);
  berichte.clear();
}

}  // namespace pym::fuzz
