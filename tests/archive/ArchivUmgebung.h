#pragma once
// A real temporary folder standing for drive C: with the POSIX file system, a drive mapping and a
// recording error component in an environment of the test's own; the folder is removed afterwards.
#include <filesystem>
#include <string>
#include <vector>

#include "archive/SchichtTabelle.h"
#include "platform/posix/PosixDateisystem.h"
#include "support/DiensteFixture.h"

namespace pym::test {

class ArchivUmgebung {
 public:
  ArchivUmgebung();
  ~ArchivUmgebung();
  ArchivUmgebung(const ArchivUmgebung&) = delete;
  ArchivUmgebung& operator=(const ArchivUmgebung&) = delete;

  std::filesystem::path wurzel;  // drive C:
  std::filesystem::path archiv;  // ArchivDir, <wurzel>/Archiv
  std::filesystem::path nummeriert(int n) const;  // C:\ZelvoPYM\Shift.n
  ArchivQuelle quelle() const { return {"X7", "S", archiv.string()}; }

  // Writes the file (creating its folder); the text goes as it stands, line ends included.
  static void schreiben(const std::filesystem::path& pfad, const std::string& text);
  // A shift file of eight CR LF lines whose line 8 is `zeile8`.
  static void schicht(const std::filesystem::path& pfad,
                      const std::string& zeile8 = "Schicht;06:00:00;14:00:00;480");

  // One line per table entry, "Datum Nummer OrdnerNr name", in table order.
  static std::vector<std::string> tabelle(const SchichtTabelle& t);

  Umgebung& umgebung() { return fixture.umgebung; }

  DiensteFixture fixture;
  PosixDateisystem dateisystem;
};

}  // namespace pym::test
