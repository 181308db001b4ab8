#include "fuzz/Umgebung.h"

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

}  // namespace

Umgebung& Umgebung::einmal() {
  static Umgebung u;
  return u;
}

Umgebung::Umgebung() {
  std::string muster = (std::filesystem::temp_directory_path() / "ss-fuzz-XXXXXX").string();
  if (!mkdtemp(muster.data())) verletzt("mkdtemp failed");
  wurzel = muster;
  archiv = wurzel / "Archiv";
  std::filesystem::create_directories(archiv);
  static PosixDateisystem dateisystem;
  Dienste& d = dienste();
  d.dateisystem = &dateisystem;
  Laufwerke laufwerke;
  laufwerke.setzen('C', wurzel);
  d.pfadAbbilden = [laufwerke](const std::string& pfad) { return laufwerke.abbilden(pfad); };
  d.errKomponente = [this] { return std::make_unique<SammelndeKomponente>(berichte); };
  // The folder goes when the process ends normally (the fuzzer's -max_total_time, or -runs).
  std::atexit([] {
    std::error_code f;
    std::filesystem::remove_all(einmal().wurzel, f);
  });
}

std::filesystem::path Umgebung::ordner(int n) const {
  return n == 0 ? archiv : wurzel / "ZelvoPYM" / ("Shift." + std::to_string(n));
}

void Umgebung::leeren() {
  std::error_code f;
  for (const auto& e : std::filesystem::directory_iterator(wurzel, f))
    std::filesystem::remove_all(e.path(), f);
  std::filesystem::create_directories(archiv);
  berichte.clear();
}

}  // namespace pym::fuzz
