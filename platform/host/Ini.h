#pragma once
// The host's configuration file: "[section]" lines, "key = value" lines, whole-line comments
// starting with '#' or ';' and comments after a value from a blank followed by ';' or '#', UTF-8
// without NUL bytes. Section and key names compare without regard to ASCII case, as in
// the panel's other configuration files. A bad line is skipped and listed with its line number, so
// the host can say exactly what to fix; nothing here throws.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pym {

struct IniFehler {
  int zeile;  // from 1; 0 when the file itself could not be read
  std::string grund;
};

struct IniEintrag {
  std::string abschnitt, schluessel, wert;
  int zeile;
};

class Ini {
 public:
  // Keys before the first section belong to the section "". Linear in the length of the text.
  static Ini lesen(std::string_view text);
  // Only a regular file up to kGroessteEingabe (Eingabedatei.h); otherwise one report on line 0.
  static Ini ausDatei(const std::filesystem::path& datei);

  std::optional<std::string> wert(std::string_view abschnitt, std::string_view schluessel) const;
  // The entries of one section in file order.
  std::vector<IniEintrag> eintraege(std::string_view abschnitt) const;
  // Every entry in file order, so a reader can name keys of sections it does not know.
  const std::vector<IniEintrag>& alleEintraege() const { return eintraege_; }
  const std::vector<IniFehler>& fehler() const { return fehler_; }

 private:
  // Section and key in lower case, so that looking a key up costs no pass over the file.
  static std::pair<std::string, std::string> indexSchluessel(std::string_view abschnitt,
                                                             std::string_view schluessel);

  std::vector<IniEintrag> eintraege_;
  std::map<std::pair<std::string, std::string>, std::size_t> index_;
  std::vector<IniFehler> fehler_;
};

}  // namespace pym
