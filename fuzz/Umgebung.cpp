#include "fuzz/Umgebung.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "fuzz/Muster.h"
#include "global/Umgebung.h"
#include "platform/posix/PosixDateisystem.h"
#include "platform/host/Laufwerke.h"
#include "platform/host/Pfadsuche.h"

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
  static Umgebung u(nullptr);
  angelegt() = true;
  return u;
}

Umgebung& Umgebung::imSpeicher() {
  static Speicherdateisystem dateisystem;
  static Umgebung u(&dateisystem);
  return u;
}

Umgebung::Umgebung(Speicherdateisystem* imSpeicher) : speicher(imSpeicher) {
  Dienste& d = StandardUmgebung().dienste;
  d.errKomponente = [this] { return std::make_unique<SammelndeKomponente>(berichte); };
  if (speicher) {
    wurzel = "/C";
    d.dateisystem = speicher;
    // Drive C: maps as the panel's drives do (components ignoring letter case), a POSIX path stands
    // as it is; the targets name no other drive.
    d.pfadAbbilden = [this](const std::string& pfad) {
      if (pfad.size() >= 2 && kleinAscii(pfad[0]) == 'c' && pfad[1] == ':')
        return speicher->ohneGrossKlein(wurzel.string(), pfadKomponenten(pfad.substr(2)));
      std::string posix = pfad;
      std::replace(posix.begin(), posix.end(), '\\', '/');
      return posix;
    };
    leeren();
    return;
  }
  std::string muster = (std::filesystem::temp_directory_path() / "ss-fuzz-XXXXXX").string();
  if (!mkdtemp(muster.data())) verletzt("mkdtemp failed");
  wurzel = muster;
  archiv = wurzel / "Archiv";
  std::filesystem::create_directories(archiv);
  // A clock that stands still: the time a read takes would otherwise steer the fuzzer's mutations
  // (it sees the values compared), and a run would not repeat. The time bound is the suite's to test.
  static PosixDateisystem dateisystem([] { return std::chrono::steady_clock::time_point{}; });
  d.dateisystem = &dateisystem;
  Laufwerke laufwerke;
  laufwerke.setzen('C', wurzel);
  d.pfadAbbilden = [laufwerke](const std::string& pfad) { return laufwerke.abbilden(pfad); };
}

// The folder goes when the process ends normally (the fuzzer's -max_total_time or -runs, a replay)
// and when an invariant breaks. Removing it from an atexit handler registered here would run after
// this object is gone, and so would remove nothing.
Umgebung::~Umgebung() { wegraeumen(); }

void Umgebung::wegraeumen() {
  std::error_code f;
  if (!speicher && !wurzel.empty()) std::filesystem::remove_all(wurzel, f);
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
  schreibweise_ = schreibweise % 4;
  archiv = wurzel / geschrieben("Archiv");
  berichte.clear();
  if (speicher) {
    speicher->leeren();
    speicher->ordnerAnlegen(archiv.string());
    return;
  }
  std::error_code f;
  for (const auto& e : std::filesystem::directory_iterator(wurzel, f))
    std::filesystem::remove_all(e.path(), f);
  std::filesystem::create_directories(archiv);
}

}  // namespace pym::fuzz
