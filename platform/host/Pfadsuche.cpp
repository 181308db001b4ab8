#include "platform/host/Pfadsuche.h"

#include <optional>
#include <system_error>

#include "global/GrossKlein.h"

namespace pym {

std::vector<std::string> pfadKomponenten(std::string_view name) {
  std::vector<std::string> teile;
  while (!name.empty()) {
    const std::size_t trenner = name.find_first_of("\\/");
    const std::string_view teil = name.substr(0, trenner);
    name = trenner == std::string_view::npos ? std::string_view() : name.substr(trenner + 1);
    if (teil.empty() || teil == ".") continue;
    if (teil == "..") {
      if (!teile.empty()) teile.pop_back();
      continue;
    }
    teile.emplace_back(teil);
  }
  return teile;
}

namespace {

// The entry of `ordner` named like `name`, or none. Several entries that differ only in case (this
// file system allows that, the panel's does not) resolve to the smallest name, so the choice does
// not depend on listing order.
std::optional<std::string> eintragWie(const std::filesystem::path& ordner, const std::string& name) {
  std::error_code fehler;
  if (std::filesystem::exists(ordner / name, fehler)) return name;
  std::optional<std::string> gefunden;
  std::filesystem::directory_iterator it(ordner, fehler), ende;
  for (; !fehler && it != ende; it.increment(fehler)) {
    const std::string kandidat = it->path().filename().string();
    if (gleichOhneGrossKlein(kandidat, name) && (!gefunden || kandidat < *gefunden))
      gefunden = kandidat;
  }
  return gefunden;
}

}  // namespace

std::filesystem::path findeOhneGrossKlein(const std::filesystem::path& basis,
                                          const std::vector<std::string>& komponenten) {
  std::filesystem::path pfad = basis;
  bool gefunden = true;
  for (const std::string& k : komponenten) {
    if (gefunden) {
      if (auto e = eintragWie(pfad, k)) {
        pfad /= *e;
        continue;
      }
      gefunden = false;
    }
    pfad /= k;
  }
  return pfad;
}

}  // namespace pym
