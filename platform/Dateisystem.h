#pragma once
// The file system as the archive scan needs it: the regular files of one folder (names as the
// listing returns their bytes), and the reading of one line of a text file. Reading never blocks on
// something that is not a regular file and never takes more than a bounded amount of a file.
#include <chrono>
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
  struct Lesegrenze {
    std::size_t zeile;                // bytes of the line handed back at most
    std::size_t suche;                // bytes of the file read at most to find the line
    std::chrono::milliseconds dauer;  // time spent reading at most
  };
  // Line `nummer` (from 1) of the file, without its line end, at most `grenze.zeile` bytes of it;
  // none when the file has fewer lines. A file that cannot be opened or read raises a run-time
  // failure, and so does one whose line is not found within the bounds of the search (the rest of
  // the file is left unread: it might still hold the line).
  virtual std::optional<std::string> zeile(const std::string& pfad, int nummer,
                                           const Lesegrenze& grenze) = 0;
};

}  // namespace pym
