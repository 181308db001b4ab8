// The archive scan over folders the input describes. Input lines: the machine name, the appendix,
// then one line per folder entry: a byte choosing the folder (Shift.1..8 or the archive folder), a
// byte choosing what to create, and the entry's name (raw bytes, so names need not be UTF-8):
//   0 a regular file              1 a folder of that name        2 a link to a regular file
//   3 a link to itself (a loop)   4 a link that leads nowhere    5 a regular file, with copies of
//   the same name beside the archive folders (which a name reaching out of its folder would find)
//   6 the numbered folder itself replaced by a file
//
// After the scan: no report; the table holds exactly the regular files (and links to them) whose
// names the reference accepts, each once per folder it lies in, with the right OrdnerNr, Datum and
// Nummer from its name, a path inside its folder, an empty Zeit, and the table sorted.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "archive/SchichtTabelle.h"
#include "fuzz/Muster.h"
#include "fuzz/Umgebung.h"

namespace fs = std::filesystem;
using namespace pym::fuzz;

namespace {

std::vector<std::string> zeilen(const std::uint8_t* daten, std::size_t groesse) {
  std::vector<std::string> z(1);
  for (std::size_t i = 0; i < groesse; ++i) {
    if (daten[i] == '\n') z.emplace_back();
    else z.back() += static_cast<char>(daten[i]);
  }
  return z;
}

bool anlegbar(const std::string& name) {
  return !name.empty() && name.size() <= 255 && name != "." && name != ".." &&
         name.find('/') == std::string::npos && name.find('\0') == std::string::npos;
}

void datei(const fs::path& p) { std::ofstream(p, std::ios::binary) << "x\r\n"; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  Umgebung& u = Umgebung::einmal();
  u.leeren();
  const std::vector<std::string> z = zeilen(daten, groesse);
  if (z.size() < 2) return 0;
  const std::string& m = z[0];
  const std::string& a = z[1];

  // Expected (OrdnerNr, name) → how often (a name is created once per folder).
  std::map<std::pair<int, std::string>, int> erwartet;
  std::set<std::pair<int, std::string>> angelegt;
  std::set<int> ersetzt;  // numbered folders that are a file
  const fs::path ziel = u.wurzel / "ziel.CSV";
  datei(ziel);
  for (std::size_t k = 2; k < z.size() && k < 66; ++k) {
    if (z[k].size() < 2) continue;
    const int n = static_cast<unsigned char>(z[k][0]) % 9;
    const int art = static_cast<unsigned char>(z[k][1]) % 7;
    const std::string name = z[k].substr(2);
    if (art == 6) {
      if (n != 0 && !fs::exists(u.ordner(n))) {
        fs::create_directories(u.ordner(n).parent_path());
        datei(u.ordner(n));
        ersetzt.insert(n);
      }
      continue;
    }
    if (!anlegbar(name) || ersetzt.count(n) || !angelegt.insert({n, name}).second) continue;
    const fs::path ordner = u.ordner(n);
    fs::create_directories(ordner);
    const fs::path p = ordner / name;
    std::error_code f;
    switch (art) {
      case 0: datei(p); break;
      case 1: fs::create_directory(p, f); break;
      case 2: fs::create_symlink(ziel, p, f); break;
      case 3: fs::create_symlink(p, p, f); break;
      case 4: fs::create_symlink(u.wurzel / "fehlt", p, f); break;
      case 5:
        datei(p);
        for (const fs::path& daneben : {u.wurzel, u.wurzel / "ZelvoPYM"})
          if (!fs::exists(daneben / name)) datei(daneben / name);
        break;
    }
    if ((art == 0 || art == 2 || art == 5) && musterSchluessel(name, m, a))
      ++erwartet[{n, name}];
  }

  pym::SchichtTabelle t;
  t.SchichtenErfassen({m, a, u.archiv.string()});

  if (!u.berichte.empty()) verletzt("report from the scan: " + u.berichte[0].beschreibung);
  std::size_t gesamt = 0;
  for (const auto& [schluessel, anzahl] : erwartet) gesamt += static_cast<std::size_t>(anzahl);
  if (static_cast<std::size_t>(t.SchichtAnzahl.wert()) != gesamt)
    verletzt("SchichtAnzahl " + std::to_string(t.SchichtAnzahl.wert()) + ", expected " +
             std::to_string(gesamt));
  for (int i = 0; i < t.SchichtAnzahl.wert(); ++i) {
    const pym::SchichtInfo& e = t.Schichten[i];
    if (i > 0) {
      const pym::SchichtInfo& v = t.Schichten[i - 1];
      if (std::tie(v.Datum, v.Nummer) > std::tie(e.Datum, e.Nummer)) verletzt("table not sorted");
    }
    int n = 0;
    if (!e.OrdnerNr.empty()) {
      if (e.OrdnerNr.size() != 1 || e.OrdnerNr[0] < '1' || e.OrdnerNr[0] > '8') verletzt("bad OrdnerNr");
      n = e.OrdnerNr[0] - '0';
    }
    const std::string ordner = u.ordner(n).string() + "/";
    if (e.Datei.compare(0, ordner.size(), ordner) != 0) verletzt("entry outside its folder: " + e.Datei);
    const std::string name = e.Datei.substr(ordner.size());
    const auto it = erwartet.find({n, name});
    if (it == erwartet.end() || it->second == 0) verletzt("entry not expected: " + e.Datei);
    --it->second;
    const auto s = musterSchluessel(name, m, a);
    if (e.Datum != s->first || e.Nummer != s->second) verletzt("Datum/Nummer not from the name");
    if (!e.Zeit.empty()) verletzt("Zeit filled by the scan");
  }
  return 0;
}
