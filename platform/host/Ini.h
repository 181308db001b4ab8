#pragma once
// The host's configuration file: "[section]" lines, "key = value" lines, whole-line comments
// starting with '#' or ';', UTF-8. Section and key names compare without regard to ASCII case, as in
// the panel's other configuration files. A bad line is skipped and listed with its line number, so
// the host can say exactly what to fix; nothing here throws.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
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
  // Keys before the first section belong to the section "".
  static Ini lesen(std::string_view text);
  static Ini ausDatei(const std::filesystem::path& datei);

  std::optional<std::string> wert(std::string_view abschnitt, std::string_view schluessel) const;
  // The entries of one section in file order.
  std::vector<IniEintrag> eintraege(std::string_view abschnitt) const;
  // Every entry in file order, so a reader can name keys of sections it does not know.
  const std::vector<IniEintrag>& alleEintraege() const { return eintraege_; }
  const std::vector<IniFehler>& fehler() const { return fehler_; }

 private:
  std::vector<IniEintrag> eintraege_;
  std::vector<IniFehler> fehler_;
};

}  // namespace pym
