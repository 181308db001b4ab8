#include "Tausend.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace pym::bench {

namespace {

constexpr int kTage = 112;
constexpr int kProTag = 9;
constexpr int kSchichten = 1000;
constexpr int kNummerierte = 8;

// Day d of month m: its page (month of kHeute is page 1) and key (weeks start on Sunday, the days
// before the 1st belong to the previous month).
Tag tagAufSeite(int jahr, int monat, int tag, int schichten) {
  const int seite = (kHeute.jahr - jahr) * 12 + kHeute.monat - monat + 1;
  return {seite, Wochentag(jahr, monat, 1) - 1 + tag, schichten};
}

void schreiben(const std::filesystem::path& ordner, int jahr, int monat, int tag, int nummer) {
  std::filesystem::create_directories(ordner);
  char name[32];
  std::snprintf(name, sizeof name, "HX7S%02d%02d%02d_%02d.CSV", tag % 100, monat % 100, jahr % 100,
                nummer % 100);
  std::ofstream f(ordner / name, std::ios::binary);
  for (int i = 1; i <= 7; ++i) f << "Zeile " << i << ";a;b\r\n";
  f << "Schicht;" << (nummer % 3) * 8 << ":00:00;" << (nummer % 3) * 8 + 8 << ":00:00;\r\n";
}

}  // namespace

TausendSchichten tausendSchichtenSchreiben(const std::filesystem::path& wurzel) {
  // Every calendar day from 1 December 2023 to 20 May 2024, of which kTage spread evenly get shifts.
  std::vector<Datum> alle;
  for (Datum d{2023, 12, 1}; !(d == kHeute);) {
    alle.push_back(d);
    if (++d.tag > TageImMonat(d.jahr, d.monat)) {
      d.tag = 1;
      if (++d.monat > 12) d.monat = 1, ++d.jahr;
    }
  }
  alle.push_back(kHeute);
  TausendSchichten a;
  int geschrieben = 0;
  for (int i = 0; i < kTage; ++i) {
    const Datum& d = alle[alle.size() - 1 - static_cast<std::size_t>(i) * alle.size() / kTage];
    const int n = std::min(kProTag, kSchichten - i * kProTag);
    for (int s = 1; s <= n; ++s, ++geschrieben) {
      // The newest shifts lie in Shift.1 (newest) to Shift.8, as the machine leaves them.
      const auto ordner = geschrieben < kNummerierte
                              ? wurzel / "ZelvoPYM" / ("Shift." + std::to_string(geschrieben + 1))
                              : wurzel / "Archiv";
      schreiben(ordner, d.jahr, d.monat, d.tag, kProTag + 1 - s);
    }
    a.tage.push_back(tagAufSeite(d.jahr, d.monat, d.tag, n));
  }
  std::reverse(a.tage.begin(), a.tage.end());
  return a;
}

}  // namespace pym::bench
