#include "archive/SchichtDateiname.h"

namespace pym {

namespace {

char klein(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool gleichOhneFall(const std::string& name, std::size_t ab, const std::string& text) {
  for (std::size_t k = 0; k < text.size(); ++k)
    if (klein(name[ab + k]) != klein(text[k])) return false;
  return true;
}

bool ziffern(const std::string& name, std::size_t ab, std::size_t anzahl) {
  for (std::size_t k = ab; k < ab + anzahl; ++k)
    if (name[k] < '0' || name[k] > '9') return false;
  return true;
}

// A byte from 0x80 up is part of a character of several bytes (UTF-8), so only 7-bit bytes are
// one character each.
bool einzelneZeichen(const std::string& name, std::size_t ab, std::size_t anzahl) {
  for (std::size_t k = ab; k < ab + anzahl; ++k)
    if (static_cast<unsigned char>(name[k]) >= 0x80) return false;
  return true;
}

}  // namespace

std::optional<SchichtSchluessel> SchichtDateiname(const std::string& name,
                                                  const std::string& MaschinenBezeichnung,
                                                  const std::string& ArchivAppendix) {
  // The fields follow the appendix, wherever it ends, so an appendix of another length than one
  // character still yields the date and number of the name rather than a shifted slice of it.
  const std::string kopf = "H" + MaschinenBezeichnung + ArchivAppendix;
  const std::size_t t = kopf.size();  // DDMMYY starts here (0-based)
  if (name.size() != t + 13) return std::nullopt;
  if (!gleichOhneFall(name, 0, kopf) || name[t + 6] != '_' || !gleichOhneFall(name, t + 9, ".CSV"))
    return std::nullopt;
  // Only digits make a date: any other name could never be shown on a day, yet would sort above
  // every real shift and push real ones out of a full table. The shift number is any two
  // characters, as the pattern's "??" matches.
  if (!ziffern(name, t, 6) || !einzelneZeichen(name, t + 7, 2)) return std::nullopt;
  return SchichtSchluessel{name.substr(t + 4, 2) + name.substr(t + 2, 2) + name.substr(t, 2),
                           name.substr(t + 7, 2)};
}

}  // namespace pym
