#include "archive/SchichtTabelle.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "archive/Austauschordnung.h"
#include "archive/SchichtDateiname.h"
#include "archive/Windows1252.h"
#include "global/MGlobal.h"
#include "core/Prozedur.h"
#include "platform/Dateisystem.h"
#include "platform/Dienste.h"

namespace pym {

namespace {

// A line is read up to 64 KiB; the time span sits at its start, the rest is skipped. Line 8 is
// looked for in the first eight such lengths of a file and for a bounded time, so that no file (one
// without line ends, one on a slow mount) holds up the listing of its day.
constexpr Dateisystem::Lesegrenze kZeitZeile{64 * 1024, 8 * 64 * 1024, std::chrono::milliseconds(100)};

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

// An entry's sort keys (as the name check gives them, numbers that order as the strings do) and its
// place in the scan.
struct Rang {
  std::uint32_t datum;
  std::uint32_t nummer;
  std::size_t platz;
};

// A match as the listing found it: where its name lies in the buffer of all matches' names, and
// which of the nine folders holds it. The full entry is made only for the at most kGroesse kept.
struct Fund {
  std::size_t anfang;
  std::size_t laenge;
  std::size_t ordner;
};

// Keeps the `platz` newest shifts by Datum, then Nummer; among equal keys the earlier in scan order
// is kept. The kept ones stay in scan order, because the exchange sort that follows gives equal keys
// an order that depends on it. Returns how many were left out. The keys are compared as numbers
// (see Rang), and with the scan place as the last key the order is total, so a partial selection
// finds the same ones as a stable sort by date would.
std::size_t neuesteBehalten(std::vector<Rang>& r, std::size_t platz) {
  if (r.size() <= platz) return 0;
  const auto neuer = [](const Rang& a, const Rang& b) {
    if (a.datum != b.datum) return a.datum > b.datum;
    if (a.nummer != b.nummer) return a.nummer > b.nummer;
    return a.platz < b.platz;
  };
  std::nth_element(r.begin(), r.begin() + static_cast<std::ptrdiff_t>(platz), r.end(), neuer);
  const std::size_t ausgelassen = r.size() - platz;
  r.resize(platz);
  std::sort(r.begin(), r.end(), [](const Rang& a, const Rang& b) { return a.platz < b.platz; });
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

// Orders entries by the day of their Datum (its first six characters, as a day's key has six).
// Cutting keys to a prefix keeps them in the order of the whole keys, so a search by day is valid
// on the table's order by Datum.
struct NachTag {
  static std::string_view tag(const SchichtInfo& e) { return std::string_view(e.Datum).substr(0, 6); }
  bool operator()(const SchichtInfo& e, std::string_view k) const { return tag(e) < k; }
  bool operator()(std::string_view k, const SchichtInfo& e) const { return k < tag(e); }
};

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

  // Shift.1 .. Shift.8, then the archive folder: each one's mapped path and OrdnerNr. Names are
  // checked as the listing hands them over; only matches are kept, in one buffer.
  constexpr std::size_t kOrdner = 9;
  std::string pfade[kOrdner], nummern[kOrdner];
  std::string namen;
  std::vector<Fund> funde;
  std::vector<Rang> r;  // one per match, in scan order
  std::size_t unmoeglich = 0;  // names of the pattern whose date is no day
  const SchichtDateiname muster(quelle.MaschinenBezeichnung, quelle.ArchivAppendix);
  const auto ordnerLesen = [&](std::size_t k, const std::string& windowsPfad) {
    if (!fs) return;
    pfade[k] = ordnerAbbilden(windowsPfad);
    // A folder whose listing fails adds none of its files.
    const std::size_t vorher = funde.size(), zeichen = namen.size(), unmoeglichVorher = unmoeglich;
    try {
      fs->regulaereDateien(pfade[k], [&](const std::string& name) {
        const SchichtDateiname::Befund b = muster.pruefen(name);
        if (b.art == SchichtDateiname::Art::UnmoeglichesDatum) ++unmoeglich;
        if (b.art != SchichtDateiname::Art::Schicht) return;
        r.push_back({b.datum, b.nummer, funde.size()});
        funde.push_back({namen.size(), name.size(), k});
        namen += name;
      });
    } catch (...) {
      funde.resize(vorher);
      r.resize(vorher);
      namen.resize(zeichen);
      unmoeglich = unmoeglichVorher;
      throw;
    }
  };
  for (std::size_t k = 0; k < 8; ++k) {
    nummern[k] = std::to_string(k + 1);
    p([&] { ordnerLesen(k, "C:\\ZelvoPYM\\Shift." + nummern[k] + "\\"); });
  }
  p([&] { ordnerLesen(8, quelle.ArchivDir + "\\"); });

  const std::size_t ausgelassen = p.wert(std::size_t{0}, [&] { return neuesteBehalten(r, kGroesse); });
  // One report per scan, counting the two kinds of left-out files apart: a full table is the
  // subscript out of range, a name whose date is no day a type mismatch.
  if (ausgelassen > 0 || unmoeglich > 0) {
    std::string text = ausgelassen > 0 ? "Subscript out of range: the shift table holds " +
                                             std::to_string(kGroesse) + " shifts, " +
                                             std::to_string(ausgelassen) + " older shift files were left out"
                                       : "Type mismatch: ";
    if (ausgelassen > 0 && unmoeglich > 0) text += "; ";
    if (unmoeglich > 0)
      text += std::to_string(unmoeglich) + " files with an impossible date were left out";
    ErrMessage(ausgelassen > 0 ? 9 : 13, text, kFehlerQuelle, p.name());
  }

  // Two exchange passes, first by Datum, then by Nummer within a day. Later steps take the first
  // of two equal shifts in table order, so the order these passes give equal keys must stay: it is
  // found without running them (Austauschordnung). The passes work on the keys with the entries'
  // places, which makes the same decisions as exchanging whole entries; each entry is then made
  // once. On a table sorted by Datum the second pass is the first one on (Datum, Nummer).
  const auto austauschen = [&r](const auto& schluessel) {
    std::vector<std::uint64_t> s(r.size());
    for (std::size_t k = 0; k < r.size(); ++k) s[k] = schluessel(r[k]);
    std::vector<Rang> neu;
    neu.reserve(r.size());
    for (const std::size_t k : Austauschordnung(s)) neu.push_back(r[k]);
    r = std::move(neu);
  };
  p([&] { austauschen([](const Rang& e) { return std::uint64_t{e.datum}; }); });
  p([&] { austauschen([](const Rang& e) { return std::uint64_t{e.datum} << 32 | e.nummer; }); });
  p([&] {
    for (const Rang& e : r) {
      const Fund& f = funde[e.platz];
      const std::string_view name = std::string_view(namen).substr(f.anfang, f.laenge);
      // The key's strings come from the name again, as the listing kept only their numbers.
      SchichtSchluessel s = muster.schluessel(name);
      Schichten[SchichtAnzahl] = {pfade[f.ordner] + std::string(name), std::move(s.Datum),
                                  std::move(s.Nummer), {}, nummern[f.ordner]};
      ++SchichtAnzahl;
    }
  });
}

SchichtTabelle::Bereich SchichtTabelle::TagesBereich(const std::string& K) const {
  const auto anfang = Schichten.begin();
  const auto [von, bis] =
      std::equal_range(anfang, anfang + SchichtAnzahl.wert(), std::string_view(K), NachTag{});
  return {Int16(von - anfang), Int16(bis - anfang)};
}

void SchichtTabelle::SchichtZeitLesen(Int16 i) {
  if (i < 0 || i >= SchichtAnzahl) throw Laufzeitfehler::IndexAusserhalb();
  SchichtInfo& e = Schichten[i];
  if (!e.Zeit.empty()) return;
  Dateisystem* const fs = dienste().dateisystem;
  if (!fs) throw Laufzeitfehler::ObjektFehlt();
  // A file of fewer than eight lines leaves Zeit empty, so it is read again next time.
  if (const auto s = fs->zeile(e.Datei, 8, kZeitZeile)) e.Zeit = Windows1252NachUtf8(zeitAusZeile(*s));
}

}  // namespace pym
