#include "archive/SchichtDateiname.h"

#include <algorithm>
#include <cstring>

namespace pym {

namespace {

char klein(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

constexpr std::size_t kFelder = 13;  // DDMMYY_NN.csv

std::uint64_t wort(const char* p) {
  std::uint64_t w;
  std::memcpy(&w, p, sizeof w);
  return w;
}

bool ziffern(std::string_view name, std::size_t ab, std::size_t anzahl) {
  for (std::size_t k = ab; k < ab + anzahl; ++k)
    if (name[k] < '0' || name[k] > '9') return false;
  return true;
}

unsigned zweiZiffern(std::string_view name, std::size_t ab) {
  return static_cast<unsigned>(name[ab] - '0') * 10 + static_cast<unsigned>(name[ab + 1] - '0');
}

// A byte from 0x80 up is part of a character of several bytes (UTF-8), so only 7-bit bytes are
// one character each.
bool einzelneZeichen(std::string_view name, std::size_t ab, std::size_t anzahl) {
  for (std::size_t k = ab; k < ab + anzahl; ++k)
    if (static_cast<unsigned char>(name[k]) >= 0x80) return false;
  return true;
}

// Whether DD.MM. is a day of the year 2000 + YY: in 2000 to 2099 every fourth year is a leap year.
bool istTag(unsigned tag, unsigned monat, unsigned jahr) {
  static constexpr unsigned char kTage[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (monat < 1 || monat > 12 || tag < 1) return false;
  return tag <= (monat == 2 && jahr % 4 == 0 ? 29U : kTage[monat - 1]);
}

}  // namespace

SchichtDateiname::SchichtDateiname(const std::string& MaschinenBezeichnung,
                                   const std::string& ArchivAppendix) {
  const auto fest = [&](const std::string& text) {
    for (const char c : text) {
      muster_ += klein(c);
      maske_ += klein(c) >= 'a' && klein(c) <= 'z' ? '\x20' : '\0';
    }
  };
  const auto feld = [&](std::size_t laenge) {
    muster_.append(laenge, '\xff');
    maske_.append(laenge, '\xff');
  };
  fest("H" + MaschinenBezeichnung + ArchivAppendix);
  feld(6);
  fest("_");
  feld(2);
  fest(".csv");
}

SchichtDateiname::Befund SchichtDateiname::pruefen(std::string_view name) const {
  // The fields follow the appendix, wherever it ends, so an appendix of another length than one
  // character still yields the date and number of the name rather than a shifted slice of it.
  const std::size_t n = muster_.size();
  const std::size_t t = n - kFelder;  // DDMMYY starts here (0-based)
  if (name.size() != n) return {};
  // Eight bytes at a time, the last word overlapping the one before; a name is at least 14 long.
  for (std::size_t k = 0;; k += 8) {
    const std::size_t ab = std::min(k, n - 8);
    if ((wort(name.data() + ab) | wort(maske_.data() + ab)) != wort(muster_.data() + ab)) return {};
    if (ab == n - 8) break;
  }
  // Only digits make a date: any other name could never be shown on a day, yet would sort above
  // every real shift and push real ones out of a full table. The shift number is any two
  // characters, as the pattern's "??" matches.
  if (!ziffern(name, t, 6) || !einzelneZeichen(name, t + 7, 2)) return {};
  const unsigned tag = zweiZiffern(name, t), monat = zweiZiffern(name, t + 2),
                 jahr = zweiZiffern(name, t + 4);
  // For the same reason the digits must name a day: the years run from 2000, as the month table's.
  if (!istTag(tag, monat, jahr)) return {Art::UnmoeglichesDatum};
  Befund b;
  b.art = Art::Schicht;
  b.datum = (jahr * 100 + monat) * 100 + tag;
  b.nummer = static_cast<std::uint32_t>(static_cast<unsigned char>(name[t + 7])) << 8 |
             static_cast<unsigned char>(name[t + 8]);
  return b;
}

SchichtSchluessel SchichtDateiname::schluessel(std::string_view name) const {
  const std::size_t t = muster_.size() - kFelder;
  std::string datum;
  datum.reserve(6);
  datum.append(name.substr(t + 4, 2)).append(name.substr(t + 2, 2)).append(name.substr(t, 2));
  return {std::move(datum), std::string(name.substr(t + 7, 2))};
}

}  // namespace pym
