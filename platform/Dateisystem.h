#pragma once
// The file system as the archive scan needs it: the regular files of one folder (names as the
// listing returns their bytes), and the reading of one line of a text file. Reading never blocks on
// something that is not a regular file and never takes more than a bounded amount of a line.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace pym {

class Dateisystem {
 public:
  virtual ~Dateisystem() = default;
  // Names of the regular, not hidden files of the folder, in listing order; a folder that does not
  // exist (or is not a folder) gives none.
  virtual std::vector<std::string> regulaereDateien(const std::string& ordner) = 0;
  // Line `nummer` (from 1) of the file, without its line end, at most `maxLaenge` bytes of it; none
  // when the file has fewer lines. A file that cannot be opened or read raises a run-time failure.
  virtual std::optional<std::string> zeile(const std::string& pfad, int nummer,
                                           std::size_t maxLaenge) = 0;
};

}  // namespace pym
