/*
 * Each object creates a uniquely named directory, points its environment's file system and path
 * mapping there, and deletes the tree on destruction. Tests write files by host path, and a
 * Windows path on C: mapped through the environment leads to the same files. Finished tables are
 * flattened to strings for comparison.
 */
#include "ArchivUmgebung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace pym::test {

namespace fs = std::filesystem;

ArchivUmgebung::ArchivUmgebung() {
  std::string vorlage = (fs::temp_directory_path() / "shiftselect-archiv-XXXXXX").string();
  // mkdtemp replaces the XXXXXX in place, so `vorlage` holds the real directory name afterwards.
  if (!::mkdtemp(vorlage.data())) throw std::runtime_error("mkdtemp failed");
  wurzel = vorlage;
  archiv = wurzel / "Archiv";
  fixture.umgebung.dienste.dateisystem = &dateisystem;
  // C:\ZelvoPYM\Shift.3 becomes <wurzel>/ZelvoPYM/Shift.3; paths without that drive only have
  // their backslashes turned.
  fixture.umgebung.dienste.pfadAbbilden = [w = wurzel.string()](const std::string& windows) {
    std::string p = windows;
    std::replace(p.begin(), p.end(), '\\', '/');
    if (p.size() >= 2 && (p[0] == 'C' || p[0] == 'c') && p[1] == ':') return w + p.substr(2);
    return p;
  };
}

ArchivUmgebung::~ArchivUmgebung() {
  std::error_code f;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  fs::remove_all(wurzel, f);
}

fs::path ArchivUmgebung::nummeriert(int n) const {
  return wurzel / "ZelvoPYM" / ("Shift." + std::to_string(n));
}

void ArchivUmgebung::schreiben(const fs::path& pfad, const std::string& text) {
  fs::create_directories(pfad.parent_path());
  std::ofstream f(pfad, std::ios::binary);
  f << text;
  // Also catches a file that could not be opened.
  if (!f) throw std::runtime_error("cannot write " + pfad.string());
}

void ArchivUmgebung::schicht(const fs::path& pfad, const std::string& zeile8) {
  std::string text;
  for (int k = 1; k <= 7; ++k) text += "Zeile " + std::to_string(k) + ";x;y\r\n";
  schreiben(pfad, text + zeile8 + "\r\nTakt;1;30\r\n");
}

std::vector<std::string> ArchivUmgebung::tabelle(const SchichtTabelle& t) {
  std::vector<std::string> zeilen;
  for (int i = 0; i < t.SchichtAnzahl.wert(); ++i) {
    const SchichtInfo& e = t.Schichten[i];
    zeilen.push_back(e.Datum + " " + e.Nummer + " " + (e.OrdnerNr.empty() ? "-" : e.OrdnerNr) + " " +
                     fs::path(e.Datei).filename().string());
  }
  return zeilen;
}

}  // namespace pym::test
