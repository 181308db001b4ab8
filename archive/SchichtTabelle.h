#pragma once
// The shift table: every archived shift file found by the scan, sorted by date, then shift number.
#include <string>

#include "core/Feld.h"
#include "core/Int16.h"
#include "global/Umgebung.h"

namespace pym {

struct SchichtInfo {
  std::string Datei;     // full path: folder, then the name as the listing returned it
  std::string Datum;     // YYMMDD from the file name
  std::string Nummer;    // NN from the file name
  std::string Zeit;      // time span from line 8, empty until read
  std::string OrdnerNr;  // "1".."8" for a numbered shift folder, empty for the archive folder
};

// Where the scan looks and what it looks for.
struct ArchivQuelle {
  std::string MaschinenBezeichnung;
  std::string ArchivAppendix;
  std::string ArchivDir;
};

class SchichtTabelle {
 public:
  static constexpr int kGroesse = 1000;

  Feld<SchichtInfo, kGroesse> Schichten;
  Int16 SchichtAnzahl;

  // Lists the eight numbered folders, then ArchivDir, into the table and sorts it. Failures are
  // reported under "SchichtenErfassen".
  void SchichtenErfassen(Umgebung& u, const ArchivQuelle& quelle);

  // The shifts of day K (YYMMDD): entries [erster, ende) in table order. A range search on the
  // table as the scan sorted it by Datum, so the shifts of one day keep the order among themselves
  // that the exchange passes gave them.
  struct Bereich {
    Int16 erster;
    Int16 ende;
  };
  Bereich TagesBereich(const std::string& K) const;

  // Fills Zeit of entry i from line 8 of its file when it is still empty. A file that cannot be read
  // raises the failure, which the caller reports under its own name.
  void SchichtZeitLesen(const Dienste& d, Int16 i);
};

}  // namespace pym
