#include "archive/SchichtTabelle.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <vector>

#include "archive/SchichtDateiname.h"
#include "archive/Windows1252.h"
#include "global/MGlobal.h"
#include "global/Prozedur.h"
#include "platform/Dienste.h"

namespace pym {

namespace {

// A line is read up to this length; the time span sits at its start, the rest is skipped.
constexpr std::size_t kMaxZeile = 64 * 1024;

// A Windows-style folder ("C:\ZelvoPYM\Shift.1\") as a path on this file system, ending in "/" so
// that folder + name is the file.
std::string ordnerAbbilden(const std::string& windowsPfad) {
  std::string pfad;
  if (dienste().pfadAbbilden) {
    pfad = dienste().pfadAbbilden(windowsPfad);
  } else {
    pfad = windowsPfad;
    std::replace(pfad.begin(), pfad.end(), '\\', '/');
  }
  if (!pfad.empty() && pfad.back() != '/') pfad += '/';
  return pfad;
}

// An entry's sort keys and its place in the scan. Datum and Nummer are digits of fixed length (the
// name check ensures it), so their numbers order exactly as the strings do by character code.
struct Rang {
  std::uint32_t datum;
  std::uint32_t nummer;
  std::size_t platz;
};

std::uint32_t zahl(const std::string& ziffern) {
  std::uint32_t z = 0;
  std::from_chars(ziffern.data(), ziffern.data() + ziffern.size(), z);
  return z;
}

std::vector<Rang> raenge(const std::vector<SchichtInfo>& funde) {
  std::vector<Rang> r;
  r.reserve(funde.size());
  for (std::size_t k = 0; k < funde.size(); ++k)
    r.push_back({zahl(funde[k].Datum), zahl(funde[k].Nummer), k});
  return r;
}

// Keeps the `platz` newest shifts by Datum, then Nummer; among equal keys the earlier in scan order
// is kept. The kept ones stay in scan order, because the exchange sort that follows gives equal keys
// an order that depends on it. Returns how many were left out. The keys are compared as numbers
// (see Rang), and with the scan place as the last key the order is total, so a partial selection
// finds the same ones as a stable sort by date would.
std::size_t neuesteBehalten(std::vector<SchichtInfo>& funde, std::size_t platz) {
  if (funde.size() <= platz) return 0;
  std::vector<Rang> r = raenge(funde);
  const auto neuer = [](const Rang& a, const Rang& b) {
    if (a.datum != b.datum) return a.datum > b.datum;
    if (a.nummer != b.nummer) return a.nummer > b.nummer;
    return a.platz < b.platz;
  };
  std::nth_element(r.begin(), r.begin() + static_cast<std::ptrdiff_t>(platz), r.end(), neuer);
  r.resize(platz);
  std::sort(r.begin(), r.end(), [](const Rang& a, const Rang& b) { return a.platz < b.platz; });
  std::vector<SchichtInfo> behalten;
  behalten.reserve(platz);
  for (const Rang& k : r) behalten.push_back(std::move(funde[k.platz]));
  const std::size_t ausgelassen = funde.size() - platz;
  funde = std::move(behalten);
  return ausgelassen;
}

// "Up to eight characters" from the character after the first semicolon (from the start when
// there is none), a hyphen, then the same from after the next semicolon. Counted in the file's
// 8-bit characters, so before the conversion to UTF-8.
std::string zeitAusZeile(const std::string& s) {
  const std::size_t p = s.find(';');
  const std::string r = s.substr(p == std::string::npos ? 0 : p + 1);
  const std::size_t q = r.find(';');
  return r.substr(0, 8) + "-" + r.substr(q == std::string::npos ? 0 : q + 1, 8);
}

}  // namespace

void SchichtTabelle::SchichtenErfassen(const ArchivQuelle& quelle) {
  Prozedur p("SchichtenErfassen");
  // Each scan reads the archive afresh; appending to an earlier scan would list every shift twice.
  p([&] {
    for (SchichtInfo& e : Schichten) e = SchichtInfo{};
    SchichtAnzahl = 0;
  });
  Dateisystem* const fs = dienste().dateisystem;
  p([&] {
    if (!fs) throw Laufzeitfehler::ObjektFehlt();
  });

  std::vector<SchichtInfo> funde;
  const auto ordnerLesen = [&](const std::string& windowsPfad, const std::string& ordnerNr) {
    if (!fs) return;
    const std::string ordner = ordnerAbbilden(windowsPfad);
    for (const std::string& name : fs->regulaereDateien(ordner)) {
      if (auto s = SchichtDateiname(name, quelle.MaschinenBezeichnung, quelle.ArchivAppendix))
        funde.push_back({ordner + name, std::move(s->Datum), std::move(s->Nummer), {}, ordnerNr});
    }
  };
  for (int n = 1; n <= 8; ++n) {
    p([&] { ordnerLesen("C:\\ZelvoPYM\\Shift." + std::to_string(n) + "\\", std::to_string(n)); });
  }
  p([&] { ordnerLesen(quelle.ArchivDir + "\\", ""); });

  std::size_t ausgelassen = 0;
  p([&] { ausgelassen = neuesteBehalten(funde, kGroesse); });
  if (ausgelassen > 0) {
    ErrMessage(9,
               "Subscript out of range: the shift table holds " + std::to_string(kGroesse) +
                   " shifts, " + std::to_string(ausgelassen) + " older shift files were left out",
               kFehlerQuelle, p.name());
  }

  // Two exchange passes, first by Datum, then by Nummer within a day. Later steps take the first
  // of two equal shifts in table order, so the order these passes give equal keys must stay. They
  // run on the keys with the entries' places; exchanging those makes the same decisions as
  // exchanging whole entries, and each entry is then moved once.
  std::vector<Rang> r;
  p([&] { r = raenge(funde); });
  const std::size_t c = r.size();
  p([&] {
    for (std::size_t i = 0; i < c; ++i)
      for (std::size_t j = i; j < c; ++j)
        if (r[i].datum > r[j].datum) std::swap(r[i], r[j]);
  });
  p([&] {
    for (std::size_t i = 0; i < c; ++i)
      for (std::size_t j = i; j < c; ++j)
        if (r[i].datum == r[j].datum && r[i].nummer > r[j].nummer) std::swap(r[i], r[j]);
  });
  p([&] {
    for (const Rang& e : r) {
      Schichten[SchichtAnzahl] = std::move(funde[e.platz]);
      ++SchichtAnzahl;
    }
  });
}

void SchichtTabelle::SchichtZeitLesen(Int16 i) {
  if (i < 0 || i >= SchichtAnzahl) throw Laufzeitfehler::IndexAusserhalb();
  SchichtInfo& e = Schichten[i];
  if (!e.Zeit.empty()) return;
  Dateisystem* const fs = dienste().dateisystem;
  if (!fs) throw Laufzeitfehler::ObjektFehlt();
  // A file of fewer than eight lines leaves Zeit empty, so it is read again next time.
  if (const auto s = fs->zeile(e.Datei, 8, kMaxZeile)) e.Zeit = Windows1252NachUtf8(zeitAusZeile(*s));
}

}  // namespace pym
