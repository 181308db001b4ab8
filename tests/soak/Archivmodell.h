#pragma once
// What the host must see of the shift archive, written from the rules rather than from the control:
// the files on disk (which the soak changes while the control runs), the shift table a scan makes of
// them, the six months of a date with the state of every day, and the list of one day with the time
// spans read as the control reads them (once per table entry, and again while a file fails).
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/Zeit.h"
#include "support/Panel.h"

namespace pym::test::soak {

class Archivmodell {
 public:
  explicit Archivmodell(Panel& panel) : panel_(panel) {}

  // Disk changes. `ordner` 0 is the archive folder, 1..8 the numbered ones; a file is named by the
  // pattern's DDMMYY (which need not be digits or a date) and NN, in lower case with `klein`.
  void schreiben(int ordner, const std::string& ddmmyy, const std::string& nn, bool klein = false);
  void entfernen(std::size_t wahl);
  void umschreiben(std::size_t wahl);
  void unlesbarMachen(std::size_t wahl);  // a folder takes the file's place
  std::size_t dateien() const { return disk_.size(); }

  // The scan at Init and the month table of `heute`. Returns how many files of the pattern have an
  // impossible date, which the scan's one report counts.
  std::size_t erfassen(const Datum& heute);

  struct Monat {
    int monat = 0, jahr = 0, anzahl = 0;
    int tag[42] = {}, status[42] = {};
  };
  const Monat& monat(int seite) const { return monate_[static_cast<std::size_t>(seite - 1)]; }

  struct Eintrag {
    std::string zeit, id, ordnerNr;
  };
  struct Liste {
    int seite = 0, taste = 0;
    std::vector<Eintrag> eintraege;
    std::vector<int> berichte;  // report numbers the listing gives
  };
  // Lists the day of key `taste` on page `seite` as the control does, reading time spans.
  Liste auflisten(int seite, int taste);
  // The same list without reading anything (what a repeat of the listing would report).
  std::vector<int> wiederholteBerichte(const Liste& l) const;

  // What differs between the archive on disk and what the soak wrote into it (content, time of the
  // last change, files and folders), or none: the control and its host only ever read it.
  std::optional<std::string> veraendert() const;

  // The shift table the scan makes, one "Datum Nummer OrdnerNr path" an entry, in table order.
  std::vector<std::string> tabelle() const;

  // Table entry a preset names: eight characters its shift, one character the oldest shift of that
  // numbered folder.
  struct Treffer {
    std::string datum;  // YYMMDD
  };
  std::optional<Treffer> vorgabe(const std::string& datumStr) const;

  // The page (1..6) and key (0: none) of a table date on the pages, if its month is there.
  std::optional<std::pair<int, int>> seiteUndTaste(const std::string& yymmdd) const;

 private:
  struct Datei {
    int ordner;
    std::string ddmmyy, nn, feld1, feld2;
    bool klein = false;
    bool verzeichnis = false;
    std::string inhalt{};                          // the bytes on disk right after the writing
    std::filesystem::file_time_type geaendert{};  // and their time
  };
  struct Zeile {
    std::string pfad, datum, nummer, ordnerNr;
    std::optional<std::string> zeit;
  };
  std::string pfad(const Datei& d) const;
  void aufDisk(const Datei& d);
  std::vector<std::string> regulaere() const;
  const std::string& gewaehlt(std::size_t wahl, bool nurRegulaer) const;

  Panel& panel_;
  std::map<std::string, Datei> disk_;
  std::vector<Zeile> tabelle_;
  Monat monate_[6];
  int zaehler_ = 0;
};

// Two digits with a leading zero.
std::string zwei(int v);

}  // namespace pym::test::soak
