/*
 * Changes shift files on disk and keeps in disk_ a record of what each path should hold, so that a
 * test can predict what a scan and a day listing will show. The writing and removing calls update
 * the disk and disk_ together. erfassen then rebuilds tabelle_ and monate_ from both, and the
 * lookups by page, key or preset work on that snapshot until the next erfassen. Later disk changes
 * leave the table as it is and show up only when auflisten looks a path up in disk_ again.
 * veraendert compares the real folders with disk_ in both directions.
 */
#include "Archivmodell.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace pym::test::soak {

namespace fs = std::filesystem;

std::string zwei(int v) { return std::string(v < 10 ? "0" : "") + std::to_string(v); }

namespace {

// The file-name rule for the date, from the calendar: six digits DDMMYY naming a day of a year from
// 2000 on, where every fourth year has 29 February.
enum class DatumArt { KeineZiffern, Unmoeglich, Tag };
DatumArt datumArt(const std::string& ddmmyy) {
  if (ddmmyy.size() != 6 || !std::all_of(ddmmyy.begin(), ddmmyy.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return DatumArt::KeineZiffern;
  const int tag = std::stoi(ddmmyy.substr(0, 2)), monat = std::stoi(ddmmyy.substr(2, 2)),
            jahr = std::stoi(ddmmyy.substr(4, 2));
  static constexpr int kTage[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month is checked before it indexes kTage. The comparison adds one day for February of a
  // fourth year: 290224 passes with a limit of 29, while 290223 meets 28 and is Unmoeglich.
  if (monat < 1 || monat > 12 || tag < 1 || tag > kTage[monat - 1] + (monat == 2 && jahr % 4 == 0))
    return DatumArt::Unmoeglich;
  return DatumArt::Tag;
}

}  // namespace

std::string Archivmodell::pfad(const Datei& d) const {
  const fs::path dir = d.ordner == 0 ? panel_.wurzel / "Archiv" : panel_.wurzel / "ZelvoPYM" / ("Shift." + std::to_string(d.ordner));
  std::string name = "H" + panel_.optionen.maschine + panel_.optionen.appendix + d.ddmmyy + "_" + d.nn + ".CSV";
  if (d.klein)
    for (char& c : name) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return (dir / name).string();
}

std::string inhaltVon(const fs::path& p) {
  std::ifstream ein(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(ein), {});
}

// Whatever stands at the path is removed first, so a file can take a folder's place and the
// reverse. The kind of entry plays no part in pfad, so the new record replaces the old one under
// the same key.
void Archivmodell::aufDisk(const Datei& d) {
  const std::string p = pfad(d);
  std::error_code fehler;
  fs::remove_all(p, fehler);
  Datei neu = d;
  if (d.verzeichnis) {
    fs::create_directories(p);
  } else {
    Panel::schichtSchreiben(p, "S;" + d.feld1 + ";" + d.feld2 + ";480");
    // Content and time are read back from the disk, so veraendert later compares with what the
    // file really held after the writing.
    neu.inhalt = inhaltVon(p);
    neu.geaendert = fs::last_write_time(p);
  }
  disk_[p] = neu;
}

std::optional<std::string> Archivmodell::veraendert() const {
  std::size_t gesehen = 0;
  for (const fs::path& ordner : {panel_.wurzel / "Archiv", panel_.wurzel / "ZelvoPYM"}) {
    // With the error code, a folder that cannot be opened gives the end iterator and the loop is
    // skipped; its recorded entries then show up as missing in the final count.
    std::error_code fehler;
    for (auto it = fs::recursive_directory_iterator(ordner, fehler); it != fs::recursive_directory_iterator(); ++it) {
      const fs::path& p = it->path();
      if (it->is_directory() && !disk_.count(p.string())) continue;  // a folder the soak made
      const auto d = disk_.find(p.string());
      if (d == disk_.end()) return "the archive holds " + p.string() + ", which the soak never wrote";
      ++gesehen;
      if (d->second.verzeichnis) {
        it.disable_recursion_pending();
        if (!it->is_directory() || !fs::is_empty(p)) return p.string() + " is no longer the empty folder the soak made";
        continue;
      }
      if (!it->is_regular_file() || inhaltVon(p) != d->second.inhalt) return p.string() + " changed its content";
      if (fs::last_write_time(p) != d->second.geaendert) return p.string() + " changed its modification time";
    }
  }
  // Every path counted was found in disk_ and is visited once, so the difference cannot drop below
  // zero.
  if (gesehen != disk_.size()) return std::to_string(disk_.size() - gesehen) + " files of the soak are gone from the archive";
  return std::nullopt;
}

void Archivmodell::schreiben(int ordner, const std::string& ddmmyy, const std::string& nn, bool klein) {
  // Each writing gives the file a time span of its own, so a listed text names the writing it came from.
  const int n = ++zaehler_;
  // Both fields are eight characters long, the length auflisten cuts to. The first writing, into
  // folder 3, is listed as T1000001-Ordner3x.
  aufDisk({ordner, ddmmyy, nn, "T" + std::to_string(1000000 + n), "Ordner" + std::to_string(ordner) + "x", klein});
}

std::vector<std::string> Archivmodell::regulaere() const {
  std::vector<std::string> r;
  for (const auto& [p, d] : disk_)
    if (!d.verzeichnis) r.push_back(p);
  return r;
}

// The choice wraps around the number of entries, in path order, and may hit a folder as well as a
// file. The table keeps its row, which auflisten then reports as 53 if its time was not yet read.
void Archivmodell::entfernen(std::size_t wahl) {
  if (disk_.empty()) return;
  auto it = std::next(disk_.begin(), static_cast<std::ptrdiff_t>(wahl % disk_.size()));
  fs::remove_all(it->first);
  disk_.erase(it);
}

void Archivmodell::umschreiben(std::size_t wahl) {
  const auto r = regulaere();
  if (r.empty()) return;
  const Datei d = disk_.at(r[wahl % r.size()]);
  schreiben(d.ordner, d.ddmmyy, d.nn);
}

void Archivmodell::unlesbarMachen(std::size_t wahl) {
  const auto r = regulaere();
  if (r.empty()) return;
  Datei d = disk_.at(r[wahl % r.size()]);
  d.verzeichnis = true;
  aufDisk(d);
}

std::size_t Archivmodell::erfassen(const Datum& heute) {
  // The scan lists each folder's regular shift files in the order the directory gives them,
  // numbered folders 1..8, then the archive folder; two exchange passes then order the table by
  // date, and by number within a date. Equal shifts in two folders keep what the passes leave.
  tabelle_.clear();
  std::size_t unmoeglich = 0;
  for (int ordner : {1, 2, 3, 4, 5, 6, 7, 8, 0}) {
    const fs::path dir = ordner == 0 ? panel_.wurzel / "Archiv" : panel_.wurzel / "ZelvoPYM" / ("Shift." + std::to_string(ordner));
    std::error_code fehler;
    for (const auto& e : fs::directory_iterator(dir, fehler)) {
      const auto d = disk_.find(e.path().string());
      if (d == disk_.end() || d->second.verzeichnis) continue;
      const Datei& f = d->second;
      const DatumArt art = datumArt(f.ddmmyy);
      if (art == DatumArt::Unmoeglich) ++unmoeglich;
      if (art != DatumArt::Tag) continue;
      // Year first makes text order the same as date order: 130524 becomes 240513.
      const std::string yymmdd = f.ddmmyy.substr(4, 2) + f.ddmmyy.substr(2, 2) + f.ddmmyy.substr(0, 2);
      tabelle_.push_back({d->first, yymmdd, f.nn, ordner == 0 ? "" : std::to_string(ordner), {}});
    }
  }
  const std::size_t c = tabelle_.size();
  // These exchanges are not stable, and a library sort could leave equal shifts in another order.
  // Rows a and b of 240515 followed by one of 240513 end as 240513, b, a, because the first
  // exchange moves a to the back.
  for (std::size_t i = 0; i < c; ++i)
    for (std::size_t j = i; j < c; ++j)
      if (tabelle_[i].datum > tabelle_[j].datum) std::swap(tabelle_[i], tabelle_[j]);
  for (std::size_t i = 0; i < c; ++i)
    for (std::size_t j = i; j < c; ++j)
      if (tabelle_[i].datum == tabelle_[j].datum && tabelle_[i].nummer > tabelle_[j].nummer) std::swap(tabelle_[i], tabelle_[j]);

  using namespace std::chrono;
  const year_month erster{year{heute.jahr}, month{static_cast<unsigned>(heute.monat)}};
  for (int k = 0; k < 6; ++k) {
    // Month arithmetic crosses the year by itself: one month before January 2024 is December 2023.
    const year_month ym = erster - months{k};
    Monat& m = monate_[k];
    m = Monat{};
    m.monat = static_cast<int>(static_cast<unsigned>(ym.month()));
    m.jahr = static_cast<int>(ym.year());
    const int tage = static_cast<int>(static_cast<unsigned>((ym / last).day()));
    const int vorTage = static_cast<int>(static_cast<unsigned>(((ym - months{1}) / last).day()));
    const int vorne = static_cast<int>(weekday{sys_days{ym / 1}}.c_encoding());  // Sunday 0
    // May 2024 starts on a Wednesday, so 3 + 31 = 34 cells fit into 35; June 2024 starts on a
    // Saturday and needs 6 + 30 = 36, hence 42.
    m.anzahl = vorne + tage <= 35 ? 35 : 42;
    for (int c = 0; c < 42; ++c) {
      const int t = c - vorne + 1;
      // Cells outside the month show the neighbour's days and keep status 0. In May 2024 cell 0
      // has t = -2 and shows 30 - 2 = 28 April; cell 34 has t = 32 and shows 1 June.
      if (t < 1) m.tag[c] = vorTage + t;
      else if (t > tage) m.tag[c] = t - tage;
      else {
        m.tag[c] = t;
        const std::string yymmdd = zwei(m.jahr % 100) + zwei(m.monat) + zwei(t);
        m.status[c] = std::any_of(tabelle_.begin(), tabelle_.end(), [&](const Zeile& z) { return z.datum == yymmdd; }) ? 2 : 1;
      }
    }
  }
  return unmoeglich;
}

std::vector<std::string> Archivmodell::tabelle() const {
  std::vector<std::string> t;
  for (const Zeile& z : tabelle_) t.push_back(z.datum + " " + z.nummer + " " + z.ordnerNr + " " + z.pfad);
  return t;
}

Archivmodell::Liste Archivmodell::auflisten(int seite, int taste) {
  Liste l{seite, taste, {}, {}};
  const Monat& m = monat(seite);
  const std::string yymmdd = zwei(m.jahr - 2000) + zwei(m.monat) + zwei(m.tag[taste - 1]);
  int amTag = 0;
  for (Zeile& z : tabelle_) {
    // The counter moves only on rows of this day and runs on past nine, so the check after the
    // loop knows of the surplus. Rows beyond the ninth are neither read nor reported.
    if (z.datum != yymmdd || ++amTag > 9) continue;
    // A time once read stays in the row until the next erfassen, even if the file changes; a
    // failed read leaves it empty, so the next listing tries and reports again.
    if (!z.zeit) {
      // Line 8: the eight characters after the first semicolon, a hyphen, the eight after the second.
      const auto d = disk_.find(z.pfad);
      if (d == disk_.end()) l.berichte.push_back(53);
      else if (d->second.verzeichnis) l.berichte.push_back(75);
      else z.zeit = d->second.feld1.substr(0, 8) + "-" + d->second.feld2.substr(0, 8);
    }
    l.eintraege.push_back({z.zeit.value_or(""), z.datum + z.nummer, z.ordnerNr});
  }
  // A day with more shifts than the list holds says how many were left out.
  if (amTag > 9) l.berichte.push_back(9);
  return l;
}

std::vector<int> Archivmodell::wiederholteBerichte(const Liste& l) const {
  // Listing on a copy keeps times read here out of the real table. The result follows disk_ as it
  // is now, not as it was when the list was made.
  Archivmodell selbst = *this;
  return selbst.auflisten(l.seite, l.taste).berichte;
}

std::optional<Archivmodell::Treffer> Archivmodell::vorgabe(const std::string& datumStr) const {
  if (datumStr.empty()) return std::nullopt;
  // The table ascends by date and number, so the first match for a folder is its oldest shift.
  for (const Zeile& z : tabelle_)
    if (datumStr.size() > 1 ? z.datum + z.nummer == datumStr : z.ordnerNr == datumStr) return Treffer{z.datum};
  return std::nullopt;
}

std::optional<std::pair<int, int>> Archivmodell::seiteUndTaste(const std::string& yymmdd) const {
  const int jahr = 2000 + std::stoi(yymmdd.substr(0, 2)), mon = std::stoi(yymmdd.substr(2, 2)),
            tag = std::stoi(yymmdd.substr(4, 2));
  for (int s = 1; s <= 6; ++s) {
    const Monat& m = monat(s);
    if (m.monat != mon || m.jahr != jahr) continue;
    // The status test skips neighbour days with the same number: 240528 matches key 31 of the May
    // page, not key 1, which shows 28 April. Key 0 means the month is there but the day is not.
    for (int c = 1; c <= m.anzahl; ++c)
      if (m.tag[c - 1] == tag && m.status[c - 1] > 0) return std::pair{s, c};
    return std::pair{s, 0};
  }
  return std::nullopt;
}

}  // namespace pym::test::soak
