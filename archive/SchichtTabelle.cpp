#include "archive/SchichtTabelle.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <optional>
#include <string_view>
#include <vector>

#include "archive/Austauschordnung.h"
#include "archive/SchichtDateiname.h"
#include "archive/Windows1252.h"
#include "global/MGlobal.h"
#include "core/Prozedur.h"
#include "platform/Dateisystem.h"
#include "global/Umgebung.h"

namespace pym {

namespace {

// A line is read up to 64 KiB; the time span sits at its start, the rest is skipped. Line 8 is
// looked for in the first eight such lengths of a file and for a bounded time, so that no file (one
// without line ends, one on a slow mount) holds up the listing of its day.
constexpr Dateisystem::Lesegrenze kZeitZeile{64 * 1024, 8 * 64 * 1024, std::chrono::milliseconds(100)};

// A Windows-style folder ("C:\ZelvoPYM\Shift.1\") as a path on this file system, ending in "/" so
// that folder + name is the file.
std::string ordnerAbbilden(const Dienste& d, const std::string& windowsPfad) {
  std::string pfad;
  if (d.pfadAbbilden) {
    pfad = d.pfadAbbilden(windowsPfad);
  } else {
    pfad = windowsPfad;
    std::replace(pfad.begin(), pfad.end(), '\\', '/');
  }
  if (!pfad.empty() && pfad.back() != '/') pfad += '/';
  return pfad;
}

// An entry's sort key (Datum, then Nummer, as the name check gives them: numbers that order as the
// strings do), its place in the scan (folder, then place among the folder's matches) and the slot of
// its name in its folder's kept names.
struct Rang {
  std::uint64_t schluessel;
  std::uint64_t platz;
  std::uint32_t slot;
  std::uint32_t datum() const { return static_cast<std::uint32_t>(schluessel >> 16); }
};

Rang rangVon(const SchichtDateiname::Befund& b, std::size_t ordner, std::size_t treffer) {
  return {std::uint64_t{b.datum} << 16 | b.nummer, std::uint64_t{ordner} << 32 | treffer, 0};
}
std::size_t ordnerVon(const Rang& e) { return static_cast<std::size_t>(e.platz >> 32); }

// Newer by Datum, then Nummer; among equal keys the earlier in scan order. With the scan place as the
// last key the order is total, so keeping the first `n` in it finds the same shifts as a stable sort
// by date would.
bool neuer(const Rang& a, const Rang& b) {
  return a.schluessel != b.schluessel ? a.schluessel > b.schluessel : a.platz < b.platz;
}

// What the listing of one folder gave: its newest matches with their names, how many matched in
// all, and how many names of the pattern had a date that is no day. A match that is not newer than
// `schwelle` cannot be among the kGroesse newest of all folders and costs one comparison and no copy
// of its name. The threshold starts as the one the folders listed before give, and while listing,
// `r` gathers up to twice kGroesse candidates, is then cut to the newest kGroesse and the threshold
// raised to the oldest of them.
struct Ordnerfund {
  static constexpr std::size_t kPlatz = SchichtTabelle::kGroesse;
  std::string pfad;    // the folder, mapped and ending in "/"
  std::string nummer;  // OrdnerNr
  std::vector<Rang> r;
  std::optional<Rang> schwelle;
  // The candidates' names, one after the other: every match has the pattern's length, so slot k
  // starts at k times it. The slots of candidates that were cut take the next ones.
  std::string namen;
  std::size_t laenge = 0;
  std::vector<std::uint32_t> frei;
  std::size_t treffer = 0;
  std::size_t unmoeglich = 0;

  std::string_view name(const Rang& e) const {
    return std::string_view(namen).substr(e.slot * laenge, laenge);
  }
  void behalten(Rang neu, std::string_view name) {
    if (schwelle && !neuer(neu, *schwelle)) return;
    laenge = name.size();
    if (frei.empty()) {
      neu.slot = static_cast<std::uint32_t>(namen.size() / laenge);
      namen += name;
    } else {
      neu.slot = frei.back();
      frei.pop_back();
      name.copy(namen.data() + neu.slot * laenge, laenge);
    }
    r.push_back(neu);
    if (r.size() == 2 * kPlatz) kuerzen();
  }
  // Keeps the kPlatz newest candidates.
  void kuerzen() {
    if (r.size() <= kPlatz) return;
    const auto grenze = r.begin() + (kPlatz - 1);
    std::nth_element(r.begin(), grenze, r.end(), neuer);
    schwelle = *grenze;
    for (auto it = grenze + 1; it != r.end(); ++it) frei.push_back(it->slot);
    r.erase(grenze + 1, r.end());
  }
};

constexpr std::size_t kOrdner = 9;  // Shift.1 .. Shift.8, then the archive folder

// Where folder `k` lies on this file system, or why it could not be mapped.
struct Ordner {
  std::string pfad;
  std::string nummer;
  std::exception_ptr fehler;
};

std::vector<Ordner> ordnerBestimmen(const Dienste& d, const ArchivQuelle& quelle) {
  std::vector<Ordner> ordner(kOrdner);
  for (std::size_t k = 0; k < kOrdner; ++k) {
    Ordner& o = ordner[k];
    o.nummer = k < 8 ? std::to_string(k + 1) : std::string();
    try {
      o.pfad = ordnerAbbilden(d, k < 8 ? "C:\\ZelvoPYM\\Shift." + o.nummer + "\\" : quelle.ArchivDir + "\\");
    } catch (...) {
      o.fehler = std::current_exception();
    }
  }
  return ordner;
}

// Lists folder `k` with the threshold of the folders listed before.
Ordnerfund ordnerLesen(Dateisystem& fs, const SchichtDateiname& muster, std::size_t k, const Ordner& ordner,
                       const std::optional<Rang>& schwelle) {
  Ordnerfund o;
  o.pfad = ordner.pfad;
  o.nummer = ordner.nummer;
  o.schwelle = schwelle;
  fs.regulaereDateien(o.pfad, [&](std::string_view name) {
    const SchichtDateiname::Befund b = muster.pruefen(name);
    if (b.art == SchichtDateiname::Art::UnmoeglichesDatum) ++o.unmoeglich;
    if (b.art != SchichtDateiname::Art::Schicht) return;
    o.behalten(rangVon(b, k, o.treffer), name);
    ++o.treffer;
  });
  o.kuerzen();
  return o;
}

// What listing the nine folders gave: each folder's find, the failure of each folder that could
// not be mapped or listed (it adds none of its files; the failures are reported in folder order
// afterwards), and the kGroesse newest of all matches in scan order: the exchange sort that follows
// gives equal keys an order that depends on it.
struct Lesung {
  std::vector<Ordnerfund> funde = std::vector<Ordnerfund>(kOrdner);
  std::vector<std::exception_ptr> fehler = std::vector<std::exception_ptr>(kOrdner);
  std::vector<Rang> neueste;
  std::size_t treffer = 0, unmoeglich = 0;
};

// Lists the nine folders in order, each with the threshold of those before it.
Lesung alleLesen(Dateisystem& fs, const SchichtDateiname& muster, const std::vector<Ordner>& ordner) {
  Lesung l;
  std::optional<Rang> schwelle;
  for (std::size_t k = 0; k < kOrdner; ++k) {
    l.fehler[k] = ordner[k].fehler;
    if (l.fehler[k]) continue;
    try {
      l.funde[k] = ordnerLesen(fs, muster, k, ordner[k], schwelle);
    } catch (...) {
      l.fehler[k] = std::current_exception();
      continue;
    }
    const Ordnerfund& o = l.funde[k];
    l.treffer += o.treffer;
    l.unmoeglich += o.unmoeglich;
    // The newest of the folders listed so far only ever stay or give way to newer ones, so the
    // oldest of them bounds what the next folders can add.
    l.neueste.insert(l.neueste.end(), o.r.begin(), o.r.end());
    if (l.neueste.size() >= SchichtTabelle::kGroesse) {
      const auto grenze = l.neueste.begin() + (SchichtTabelle::kGroesse - 1);
      std::nth_element(l.neueste.begin(), grenze, l.neueste.end(), neuer);
      schwelle = *grenze;
      l.neueste.erase(grenze + 1, l.neueste.end());
    }
  }
  std::sort(l.neueste.begin(), l.neueste.end(), [](const Rang& a, const Rang& b) { return a.platz < b.platz; });
  return l;
}

// One report per scan, counting the two kinds of left-out files apart: a full table is the
// subscript out of range, a name whose date is no day a type mismatch.
void auslassungMelden(Umgebung& u, std::size_t ausgelassen, std::size_t unmoeglich,
                      const std::string& prozedur) {
  if (ausgelassen == 0 && unmoeglich == 0) return;
  std::string text = ausgelassen > 0 ? "Subscript out of range: the shift table holds " +
                                           std::to_string(SchichtTabelle::kGroesse) + " shifts, " +
                                           std::to_string(ausgelassen) + " older shift files were left out"
                                     : "Type mismatch: ";
  if (ausgelassen > 0 && unmoeglich > 0) text += "; ";
  if (unmoeglich > 0) text += std::to_string(unmoeglich) + " files with an impossible date were left out";
  ErrMessage(u, ausgelassen > 0 ? 9 : 13, text, kFehlerQuelle, prozedur);
}

// One exchange pass over the keys `schluessel` gives, on the entries' places: the same decisions as
// exchanging whole entries (Austauschordnung), so equal keys keep the order the passes give them.
template <class Schluessel>
std::vector<Rang> austauschen(const std::vector<Rang>& r, const Schluessel& schluessel) {
  std::vector<std::uint64_t> s(r.size());
  for (std::size_t k = 0; k < r.size(); ++k) s[k] = schluessel(r[k]);
  std::vector<Rang> neu;
  neu.reserve(r.size());
  for (const std::size_t k : Austauschordnung(s)) neu.push_back(r[k]);
  return neu;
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

void SchichtTabelle::SchichtenErfassen(Umgebung& u, const ArchivQuelle& quelle) {
  Prozedur p(u, "SchichtenErfassen");
  // Each scan reads the archive afresh; appending to an earlier scan would list every shift twice.
  p([&] {
    for (SchichtInfo& e : Schichten) e = SchichtInfo{};
    SchichtAnzahl = 0;
  });
  Dateisystem* const fs = u.dienste.dateisystem;
  p([&] {
    if (!fs) throw Laufzeitfehler::ObjektFehlt();
  });
  if (!fs) return;

  // Names are checked as the listing hands them over, against the pattern made once.
  const SchichtDateiname muster(quelle.MaschinenBezeichnung, quelle.ArchivAppendix);
  Lesung l = p.wert(Lesung{}, [&] { return alleLesen(*fs, muster, ordnerBestimmen(u.dienste, quelle)); });
  for (const std::exception_ptr& f : l.fehler)
    p([&] {
      if (f) std::rethrow_exception(f);
    });
  std::vector<Rang> r = std::move(l.neueste);
  auslassungMelden(u, l.treffer - r.size(), l.unmoeglich, p.name());

  // Two exchange passes, first by Datum, then by Nummer within a day. Later steps take the first
  // of two equal shifts in table order, so the order these passes give equal keys must stay. Each
  // entry is then made once. On a table sorted by Datum the second pass is the first one on
  // (Datum, Nummer).
  r = p.wert(r, [&] { return austauschen(r, [](const Rang& e) { return std::uint64_t{e.datum()}; }); });
  r = p.wert(r, [&] { return austauschen(r, [](const Rang& e) { return e.schluessel; }); });
  p([&] {
    for (const Rang& e : r) {
      const Ordnerfund& o = l.funde[ordnerVon(e)];
      const std::string_view name = o.name(e);
      // The key's strings come from the name again, as the listing kept only their numbers.
      SchichtSchluessel s = muster.schluessel(name);
      Schichten[SchichtAnzahl] = {o.pfad + std::string(name), std::move(s.Datum), std::move(s.Nummer), {}, o.nummer};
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

void SchichtTabelle::SchichtZeitLesen(const Dienste& d, Int16 i) {
  if (i < 0 || i >= SchichtAnzahl) throw Laufzeitfehler::IndexAusserhalb();
  SchichtInfo& e = Schichten[i];
  if (!e.Zeit.empty()) return;
  Dateisystem* const fs = d.dateisystem;
  if (!fs) throw Laufzeitfehler::ObjektFehlt();
  // A file of fewer than eight lines leaves Zeit empty, so it is read again next time.
  if (const auto s = fs->zeile(e.Datei, 8, kZeitZeile)) e.Zeit = Windows1252NachUtf8(zeitAusZeile(*s));
}

}  // namespace pym
