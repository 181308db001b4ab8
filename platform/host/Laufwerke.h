#pragma once
// The panel's drive letters on this machine: each letter stands for a folder ("drive.C" in the
// host's configuration), so the archive's Windows-style paths ("C:\ZelvoPYM\Shift.1\", an ArchivDir
// such as "D:\Archiv") find their folders here.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/host/Ini.h"

namespace pym {

class Laufwerke {
 public:
  // `ordner` stands for the root of drive `buchstabe` (either case).
  void setzen(char buchstabe, std::filesystem::path ordner);

  // "drive.X = folder" entries of [host]; a relative folder counts from `basis` (the configuration
  // file's folder). A key that names no single letter is listed in `fehler`.
  static Laufwerke ausKonfiguration(const Ini& ini, const std::filesystem::path& basis,
                                    std::vector<IniFehler>& fehler);

  // A path with a drive letter maps into that drive's folder, components matched ignoring case and
  // ".." never leaving it; a trailing separator stays. A drive without a folder, and a Windows path
  // without a drive ("\x", "\\server\share"), map to a path that cannot exist, never to this
  // machine's root. Any other path (a POSIX path) is used as it stands.
  std::string abbilden(const std::string& pfad) const;

 private:
  std::map<char, std::filesystem::path> ordner_;
};

}  // namespace pym
