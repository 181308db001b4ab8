#pragma once
// The file system as the archive scan needs it: the regular files of one folder (names as the
// listing returns their bytes), and the reading of one line of a text file. Reading never blocks on
// something that is not a regular file and never takes more than a bounded amount of a line.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace pym {

class Dateisystem {
 public:
  virtual ~Dateisystem() = default;
  // Hands the name of each regular, not hidden file of the folder to `je`, in listing order; the
  // name lives only for the call, so a caller keeps only the names it wants and the others cost
  // no memory. A folder that does not exist (or is not a folder) gives none.
  using JeDatei = std::function<void(const std::string& name)>;
  virtual void regulaereDateien(const std::string& ordner, const JeDatei& je) = 0;
  // Line `nummer` (from 1) of the file, without its line end, at most `maxLaenge` bytes of it; none
  // when the file has fewer lines. A file that cannot be opened or read raises a run-time failure.
  virtual std::optional<std::string> zeile(const std::string& pfad, int nummer,
                                           std::size_t maxLaenge) = 0;
};

}  // namespace pym
