/*
 * Plans a series of shifts in memory, oldest first, then gives each its folders, file name and
 * text, and writes the files last. One generator, seeded from the date, serves both the planning
 * and the file texts, so adding, dropping or moving a draw changes everything drawn after it.
 * Nothing on disk is touched until all paths have been checked.
 */
#include "tools/musterarchiv/Musterarchiv.h"

#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <utility>

namespace pym::muster {

namespace {

namespace fs = std::filesystem;

struct Spanne {
  const char* von;
  const char* bis;
};

constexpr Spanne kDreiSchichten[] = {
    {"06:00:00", "14:00:00"}, {"14:00:00", "22:00:00"}, {"22:00:00", "06:00:00"}};
constexpr Spanne kZweiSchichten[] = {{"06:00:00", "14:30:00"}, {"14:30:00", "23:00:00"}};
// The names are written in the panel's code page, Windows-1252, as the machine's software does.
constexpr const char* kBediener[] = {"Becker", ("M\xFC" "ller"), "Schmidt", "Wei\xDF", "Kaya"};

// A small deterministic generator, so that one date always gives the same archive.
class Zufall {
 public:
  explicit Zufall(std::uint64_t saat) : s_(saat) {}
  // Returns a value from 0 to bis - 1; `bis` must not be 0, as it is the divisor. The result
  // depends only on the seed and the number of earlier calls.
  std::uint32_t naechste(std::uint32_t bis) {
    s_ += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = s_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return static_cast<std::uint32_t>((z ^ (z >> 31)) % bis);
  }

 private:
  std::uint64_t s_;
};

// Gives the first of the month, which exists in every month. Five months back from 2024-02-10, the
// month is -3, becomes 9 with one year taken off, and the result is 2023-09-01.
Datum monateZurueck(const Datum& d, int k) {
  int m = d.monat - k;
  int j = d.jahr;
  while (m < 1) {
    m += 12;
    --j;
  }
  return {j, m, 1};
}

Datum naechsterTag(const Datum& d) {
  if (d.tag < TageImMonat(d.jahr, d.monat)) return {d.jahr, d.monat, d.tag + 1};
  if (d.monat < 12) return {d.jahr, d.monat + 1, 1};
  return {d.jahr + 1, 1, 1};
}

bool vorOderGleich(const Datum& a, const Datum& b) {
  return std::pair(a.jahr, std::pair(a.monat, a.tag)) <= std::pair(b.jahr, std::pair(b.monat, b.tag));
}

bool werktag(const Datum& d) {
  const int w = Wochentag(d.jahr, d.monat, d.tag);
  return w != 1 && w != 7;
}

std::string zwei(int n) {
  char b[8];
  std::snprintf(b, sizeof b, "%02d", n % 100);
  return b;
}

// The busy day lies in the middle of a month that is wholly past: the first weekday from the 15th
// three months back.
Datum vollerTag(const Datum& heute) {
  // At most two days are added to the 15th to pass a weekend, so the result stays in its month and
  // inside the planned range, which starts five months back.
  Datum d = monateZurueck(heute, 3);
  d.tag = 15;
  while (!werktag(d)) d = naechsterTag(d);
  return d;
}

struct Entwurf {
  Datum tag;
  int nummer;
  std::string von, bis;
};

std::string inhalt(const Entwurf& e, Zufall& z, const std::string& maschine) {
  const std::string datum = zwei(e.tag.tag) + "." + zwei(e.tag.monat) + "." + std::to_string(e.tag.jahr);
  const std::uint32_t stueck = 300 + z.naechste(900);
  std::string t;
  const auto zeile = [&t](const std::string& s) { t += s + "\r\n"; };
  zeile("Maschine;" + maschine + ";Linie 1");
  zeile("Auftrag;A" + zwei(e.tag.jahr) + zwei(e.tag.monat) + zwei(e.tag.tag) + "-" + zwei(e.nummer));
  zeile("Artikel;4711-" + std::to_string(100 + z.naechste(50)) + ";Geh\xE4" "use");
  zeile(std::string("Bediener;") + kBediener[z.naechste(std::size(kBediener))]);
  zeile("Datum;" + datum);
  zeile("Stueckzahl;" + std::to_string(stueck));
  // Scrap is at most a twentieth of the pieces: 300 pieces give 0 to 15. The + 1 makes that upper
  // limit reachable.
  zeile("Ausschuss;" + std::to_string(z.naechste(stueck / 20 + 1)));
  zeile("Schicht;" + e.von + ";" + e.bis + ";" + std::to_string(z.naechste(60) + 420) + ";" + zwei(e.nummer));
  for (int k = 0; k < 3; ++k)
    zeile("Takt;" + std::to_string(k + 1) + ";" + std::to_string(28 + z.naechste(6)) + "," +
          std::to_string(z.naechste(10)));
  return t;
}

void schreiben(const fs::path& pfad, const std::string& text) {
  // "x": exclusive creation, so even a file that appeared since the check is not overwritten.
  std::FILE* f = std::fopen(pfad.c_str(), "wbx");
  if (!f) throw std::runtime_error("cannot create " + pfad.string());
  const bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  // fclose comes first in the condition so that the file is closed even after a short write. It
  // also flushes, so an error that shows up only then is reported too.
  if (std::fclose(f) != 0 || !ok) throw std::runtime_error("cannot write " + pfad.string());
}

}  // namespace

MusterArchiv MusterarchivSchreiben(const fs::path& wurzel, const Datum& heute) {
  MusterArchiv a;
  a.wurzel = wurzel;
  a.archivOrdner = wurzel / "Archiv";

  Zufall z(static_cast<std::uint64_t>(heute.jahr) * 10000 + heute.monat * 100 + heute.tag);
  const Datum voll = vollerTag(heute);
  std::vector<Entwurf> entwuerfe;
  for (Datum d = monateZurueck(heute, 5); vorOderGleich(d, heute); d = naechsterTag(d)) {
    if (!werktag(d)) continue;
    if (d == voll) {
      // Twelve shifts of two hours: shift 1 runs from 00:00:00 to 02:00:00. The last ends at
      // 23:59:59 because the formula would give 24:00:00.
      for (int n = 1; n <= 12; ++n)
        entwuerfe.push_back({d, n, zwei(2 * n - 2) + ":00:00",
                             n == 12 ? std::string("23:59:59") : zwei(2 * n) + ":00:00"});
      continue;
    }
    // Of the ten values, 0 means no shifts, 1 to 4 two shifts and 5 to 9 three. Weekends and the
    // busy day use no draw.
    const std::uint32_t r = z.naechste(10);
    if (r == 0) continue;  // a weekday without production
    int n = 1;
    if (r <= 4)
      for (const Spanne& s : kZweiSchichten) entwuerfe.push_back({d, n++, s.von, s.bis});
    else
      for (const Spanne& s : kDreiSchichten) entwuerfe.push_back({d, n++, s.von, s.bis});
  }

  // The machine keeps its latest shifts in the numbered folders, Shift.1 the newest; the oldest of
  // them has already been copied to the archive as well.
  const std::size_t anzahl = entwuerfe.size();
  const std::size_t nummeriert = std::min<std::size_t>(8, anzahl);
  std::vector<std::pair<fs::path, std::string>> dateien;
  for (std::size_t k = 0; k < anzahl; ++k) {
    const Entwurf& e = entwuerfe[k];
    MusterSchicht s;
    s.Datum = zwei(e.tag.jahr) + zwei(e.tag.monat) + zwei(e.tag.tag);
    s.Nummer = zwei(e.nummer);
    s.Zeit = e.von + "-" + e.bis;
    // The file name has the day first, MusterSchicht::Datum the year first: shift 1 of 2024-05-20
    // has Datum 240520 and the file HX7S200524_01.CSV.
    const std::string name = "H" + a.MaschinenBezeichnung + a.ArchivAppendix + zwei(e.tag.tag) +
                             zwei(e.tag.monat) + zwei(e.tag.jahr) + "_" + s.Nummer + ".CSV";
    const std::size_t abNeuestem = anzahl - 1 - k;  // 0 for the newest shift
    if (abNeuestem < nummeriert) {
      const int n = static_cast<int>(abNeuestem) + 1;
      s.ordner.push_back(n);
      s.dateien.push_back(wurzel / "ZelvoPYM" / ("Shift." + std::to_string(n)) / name);
    }
    // With eight numbered shifts, the one at distance 7 meets both conditions and goes to Shift.8
    // and the archive. The subtraction cannot wrap, since the loop runs only when there is at
    // least one shift.
    if (abNeuestem >= nummeriert - 1) {
      s.ordner.push_back(0);
      s.dateien.push_back(a.archivOrdner / name);
    }
    // Drawn once per shift, so both copies of a shift get the same text.
    const std::string text = inhalt(e, z, a.MaschinenBezeichnung);
    for (const fs::path& p : s.dateien) dateien.emplace_back(p, text);
    a.schichten.push_back(std::move(s));
  }

  // A separate pass before any folder is made, so a clash on the last path still leaves nothing
  // written. symlink_status does not follow links, so a dangling link also counts as existing.
  for (const auto& [pfad, text] : dateien) {
    std::error_code f;
    if (fs::exists(fs::symlink_status(pfad, f)))
      throw std::runtime_error("refusing to overwrite " + pfad.string());
  }
  for (int n = 1; n <= 8; ++n) fs::create_directories(wurzel / "ZelvoPYM" / ("Shift." + std::to_string(n)));
  fs::create_directories(a.archivOrdner);
  for (const auto& [pfad, text] : dateien) schreiben(pfad, text);
  return a;
}

}  // namespace pym::muster
