#pragma once
// A sample shift archive as the machine's software would leave it: the eight numbered shift folders
// holding the latest shifts and an archive folder holding the older ones, over the six months that
// end on a given date. The same date always gives the same archive.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Zeit.h"

namespace pym::muster {

struct MusterSchicht {
  std::string Datum;   // YYMMDD
  std::string Nummer;  // NN
  std::string Zeit;    // the time span as the control reads it from line 8, "06:00:00-14:00:00"
  std::vector<std::filesystem::path> dateien;  // every copy written, numbered folders first
  std::vector<int> ordner;                     // 1..8 for a numbered folder, 0 for the archive
};

struct MusterArchiv {
  std::filesystem::path wurzel;        // stands for drive C: (numbered folders in ZelvoPYM/Shift.n)
  std::filesystem::path archivOrdner;  // the value for ArchivDir
  std::string MaschinenBezeichnung = "X7";
  std::string ArchivAppendix = "S";
  std::vector<MusterSchicht> schichten;  // by Datum, then Nummer
};

// Writes the archive under `wurzel` for the six months ending on `heute` (no shift after it):
// mostly two or three shifts a weekday, some empty weekdays, no weekend shifts, one day of twelve
// shifts, the latest eight shifts in Shift.1 (newest) to Shift.8, the oldest of them also in the
// archive. Existing files are never overwritten: when any file to be written exists, nothing is
// written and std::runtime_error is thrown.
MusterArchiv MusterarchivSchreiben(const std::filesystem::path& wurzel, const Datum& heute);

}  // namespace pym::muster
