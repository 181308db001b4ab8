// shiftselect-sample-archive --out DIR [--today YYYY-MM-DD]
// Writes a sample shift archive under DIR and prints the settings that point the panel at it.
#include <cstdio>
#include <ctime>
#include <exception>
#include <string>

#include "tools/musterarchiv/Musterarchiv.h"

namespace {

bool datumLesen(const std::string& text, pym::Datum& d) {
  int j = 0, m = 0, t = 0;
  char rest = 0;
  if (std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &j, &m, &t, &rest) != 3) return false;
  if (j < 1900 || m < 1 || m > 12 || t < 1 || t > 31) return false;
  d = {j, m, t};
  return true;
}

pym::Datum heuteVomSystem() {
  const std::time_t jetzt = std::time(nullptr);
  std::tm t{};
  localtime_r(&jetzt, &t);
  return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday};
}

int gebrauch() {
  std::fprintf(stderr, "usage: shiftselect-sample-archive --out DIR [--today YYYY-MM-DD]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string aus;
  pym::Datum heute = heuteVomSystem();
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--out" && i + 1 < argc) {
      aus = argv[++i];
    } else if (a == "--today" && i + 1 < argc) {
      if (!datumLesen(argv[++i], heute)) return gebrauch();
    } else {
      return gebrauch();
    }
  }
  if (aus.empty()) return gebrauch();
  try {
    const auto archiv = pym::muster::MusterarchivSchreiben(aus, heute);
    std::size_t dateien = 0;
    for (const auto& s : archiv.schichten) dateien += s.dateien.size();
    std::printf("[control]\nMaschinenBezeichnung=%s\nArchivAppendix=%s\nArchivDir=%s\n",
                archiv.MaschinenBezeichnung.c_str(), archiv.ArchivAppendix.c_str(),
                archiv.archivOrdner.c_str());
    std::printf("[host]\ndrive.C=%s\ntoday=%04d-%02d-%02d\n", archiv.wurzel.c_str(), heute.jahr,
                heute.monat, heute.tag);
    std::fprintf(stderr, "%zu shifts in %zu files\n", archiv.schichten.size(), dateien);
  } catch (const std::exception& f) {
    std::fprintf(stderr, "shiftselect-sample-archive: %s\n", f.what());
    return 1;
  }
  return 0;
}
