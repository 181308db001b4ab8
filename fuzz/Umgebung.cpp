#include "fuzz/Umgebung.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "platform/Dienste.h"
#include "platform/PosixDateisystem.h"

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
  const std::string c = wurzel.string();
  d.pfadAbbilden = [c](const std::string& pfad) {
    std::string p = pfad;
    std::replace(p.begin(), p.end(), '\\', '/');
    if (p.size() >= 2 && (p[0] == 'C' || p[0] == 'c') && p[1] == ':') return c + p.substr(2);
    return p;
  };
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
