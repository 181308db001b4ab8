// shiftselect-sample-archive --out DIR [--today YYYY-MM-DD]
// Writes a sample shift archive under DIR and prints the settings that point the panel at it.
#include <cstdio>
#include <ctime>
#include <exception>
#include <string>

#include <QCommandLineParser>
#include <QCoreApplication>

#include "tools/musterarchiv/Musterarchiv.h"

namespace {

bool datumLesen(const std::string& text, pym::Datum& d) {
  int j = 0, m = 0, t = 0;
  char rest = 0;
  // The trailing %c catches anything after the day: "2024-05-20" yields three fields and passes,
  // "2024-05-20x" yields four and is refused. `d` is set only on success, so a refused text leaves
  // the caller's date alone.
  if (std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &j, &m, &t, &rest) != 3) return false;
  if (j < 1900 || m < 1 || m > 12 || t < 1 || t > 31) return false;
  d = {j, m, t};
  return true;
}

pym::Datum heuteVomSystem() {
  const std::time_t jetzt = std::time(nullptr);
  std::tm t{};
  localtime_r(&jetzt, &t);
  // tm_year counts from 1900 and tm_mon from 0, so May 2024 arrives as 124 and 4.
  return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday};
}

}  // namespace

// Exit status: 0 on success and for the help and version texts, 2 for a wrong command line, 1 when
// writing the archive fails.
int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QCommandLineParser befehlszeile;
  befehlszeile.setApplicationDescription(
      "Writes a sample shift archive under DIR and prints the settings that point the panel at "
      "it.");
  const QCommandLineOption aus("out", "The folder to write the archive under.", "DIR");
  const QCommandLineOption heuteOption("today", "The date the archive ends on (default: today).",
                                       "YYYY-MM-DD");
  const QCommandLineOption hilfe({"h", "help"}, "Show this text.");
  const QCommandLineOption version("version", "Show the program's version.");
  befehlszeile.addOptions({aus, heuteOption, hilfe, version});
  // parse, unlike process, returns on an error instead of ending the program, so the exit status
  // is chosen here. Help and version are handled before --out is required.
  const bool gelesen = befehlszeile.parse(QCoreApplication::arguments());
  if (gelesen && befehlszeile.isSet(hilfe)) {
    std::printf("%s", qPrintable(befehlszeile.helpText()));
    return 0;
  }
  if (gelesen && befehlszeile.isSet(version)) {
    std::printf("shiftselect-sample-archive " SHIFTSELECT_VERSION "\n");
    return 0;
  }
  pym::Datum heute = heuteVomSystem();
  // Evaluated left to right: the date is read only if --today was given, and then replaces the
  // system date in `heute`. An empty value covers both a missing --out and one given as an empty
  // text.
  const bool gut = gelesen && befehlszeile.positionalArguments().isEmpty() &&
                   !befehlszeile.value(aus).isEmpty() &&
                   (!befehlszeile.isSet(heuteOption) ||
                    datumLesen(befehlszeile.value(heuteOption).toStdString(), heute));
  if (!gut) {
    if (!gelesen) std::fprintf(stderr, "%s\n", qPrintable(befehlszeile.errorText()));
    std::fprintf(stderr, "%s", qPrintable(befehlszeile.helpText()));
    return 2;
  }
  try {
    const auto archiv = pym::muster::MusterarchivSchreiben(befehlszeile.value(aus).toStdString(), heute);
    std::size_t dateien = 0;
    for (const auto& s : archiv.schichten) dateien += s.dateien.size();
    // The settings go to standard output and the count below to standard error, so the output can
    // be redirected into a settings file without the count.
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
