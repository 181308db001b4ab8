#pragma once
// What the archive targets need around the code under test: a folder standing for drive C: (with
// the archive folder in it), a file system, and an error component that collects the reports,
// installed in the default environment once per process. The folder is a private temporary one
// under the POSIX file system, or the root of a file system in memory for a target that builds a
// whole archive per input.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz/Speicherdateisystem.h"

namespace pym::fuzz {

struct Bericht {
  double nummer;
  std::string prozedur, beschreibung;
};

class Umgebung {
 public:
  // One process holds one of the two: the temporary folder on disk, or the file system in memory.
  static Umgebung& einmal();
  static Umgebung& imSpeicher();
  ~Umgebung();
  Umgebung(const Umgebung&) = delete;
  Umgebung& operator=(const Umgebung&) = delete;
  void wegraeumen();

  std::filesystem::path wurzel;  // drive C:
  std::filesystem::path archiv;  // ArchivDir as the file system holds it
  std::vector<Bericht> berichte;
  Speicherdateisystem* speicher = nullptr;  // the file system in memory, or none on disk

  // The folder of OrdnerNr n ("1".."8"), or the archive folder for 0, as the file system holds it.
  std::filesystem::path ordner(int n) const;
  // Empties every folder of the archive (and drive C:) for the next input. The folders are then
  // named in one of four letter cases (0 as the program writes them: ZelvoPYM, Shift.n, Archiv; 1
  // lower, 2 upper, 3 mixed), which the panel's file system does not tell apart.
  void leeren(int schreibweise = 0);

 private:
  explicit Umgebung(Speicherdateisystem* imSpeicher);
  std::string geschrieben(const std::string& name) const;

  int schreibweise_ = 0;
};

// A broken invariant: says which, removes the temporary folder and stops the process, so libFuzzer
// keeps the input.
[[noreturn]] void verletzt(const std::string& was);

}  // namespace pym::fuzz
