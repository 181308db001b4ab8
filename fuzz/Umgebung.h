#pragma once
// What the archive targets need around the code under test: a private temporary folder standing
// for drive C: (with the archive folder in it), the POSIX file system, and an error component that
// collects the reports, installed in dienste() once per process.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace pym::fuzz {

struct Bericht {
  double nummer;
  std::string prozedur, beschreibung;
};

class Umgebung {
 public:
  static Umgebung& einmal();
  ~Umgebung();
  Umgebung(const Umgebung&) = delete;
  Umgebung& operator=(const Umgebung&) = delete;
  void wegraeumen();

  std::filesystem::path wurzel;  // drive C:
  std::filesystem::path archiv;  // ArchivDir on disk
  std::vector<Bericht> berichte;

  // The folder of OrdnerNr n ("1".."8"), or the archive folder for 0, as it lies on disk.
  std::filesystem::path ordner(int n) const;
  // Empties every folder of the archive (and drive C:) for the next input. The folders are then
  // named in one of four letter cases (0 as the program writes them: ZelvoPYM, Shift.n, Archiv; 1
  // lower, 2 upper, 3 mixed), which the panel's file system does not tell apart.
  void leeren(int schreibweise = 0);

 private:
  Umgebung();
  std::string geschrieben(const std::string& name) const;

  int schreibweise_ = 0;
};

// A broken invariant: says which, removes the temporary folder and stops the process, so libFuzzer
// keeps the input.
[[noreturn]] void verletzt(const std::string& was);

}  // namespace pym::fuzz
