#pragma once
// A file system held in memory, behind the same interface as the panel's, so that a fuzz target
// can build an archive for every input without touching the disk: creating and removing real files
// cost far more than the scan under test. Paths are POSIX paths from "/"; names are any bytes but
// '/' and NUL, told apart by letter case as on POSIX. Links are followed wherever they are the last
// component of a path (folders are never links here).
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/Dateisystem.h"

namespace pym::fuzz {

class Speicherdateisystem : public Dateisystem {
 public:
  // Removes everything but the root.
  void leeren();
  bool existiert(const std::string& pfad) const;
  // The folder and every missing folder above it; false when a file or link is in the way.
  bool ordnerAnlegen(const std::string& pfad);
  // A file or link `pfad` in an existing folder; false when the name is taken or there is no
  // folder.
  bool dateiAnlegen(const std::string& pfad, std::string inhalt);
  bool verweisAnlegen(const std::string& pfad, std::string ziel);
  // `basis` (an existing folder) followed by the components, each the spelling of an existing
  // entry that equals it ignoring ASCII case (an exact match first, then the smallest); from the
  // first that matches nothing the rest as given. The panel's drives are found so on POSIX.
  std::string ohneGrossKlein(const std::string& basis, const std::vector<std::string>& komponenten) const;

  void regulaereDateien(const std::string& ordner, JeDatei je) override;
  // Reads never take time here, so only the bounds in bytes apply.
  std::optional<std::string> zeile(const std::string& pfad, int nummer,
                                   const Lesegrenze& grenze) override;

 private:
  enum class Art { Ordner, Datei, Verweis };
  struct Eintrag {
    Art art;
    std::string inhalt;  // a file's bytes, a link's target
  };
  // Paths without a trailing '/'; views, as thousands of files are made per input.
  const Eintrag* finden(std::string_view pfad) const;
  // The entry a path leads to, links followed; none for a dangling link or a loop.
  const Eintrag* aufgeloest(std::string_view pfad) const;
  bool anlegen(std::string_view pfad, Eintrag e);
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  using Eintraege = std::unordered_map<std::string, Eintrag, Hash, std::equal_to<>>;

  // Each folder's entries by name, under the folder's path without a trailing '/' (the root ""). The
  // entries are hashed, as thousands of names in a folder share a long prefix; a listing gives them
  // in the table's order, which is the same for the same entries on every run.
  std::map<std::string, Eintraege, std::less<>> ordner_{{"", {}}};
};

}  // namespace pym::fuzz
