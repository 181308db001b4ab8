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

  std::filesystem::path wurzel;  // drive C:
  std::filesystem::path archiv;  // ArchivDir
  std::vector<Bericht> berichte;

  // The folder of OrdnerNr n ("1".."8"), or the archive folder for 0.
  std::filesystem::path ordner(int n) const;
  // Empties every folder of the archive (and drive C:) for the next input.
  void leeren();

 private:
  Umgebung();
};

// A broken invariant: says which and stops the process, so libFuzzer keeps the input.
[[noreturn]] inline void verletzt(const std::string& was) {
  std::fprintf(stderr, "invariant broken: %s\n", was.c_str());
  std::abort();
}

}  // namespace pym::fuzz
