#include "app/Vorgaben.h"

#include <QStandardPaths>
#include <cstdio>
#include <stdexcept>
#include <system_error>

#include "tools/musterarchiv/Musterarchiv.h"

namespace pym::panel {

namespace fs = std::filesystem;

fs::path paketOrdner() {
  std::error_code f;
  const fs::path selbst = fs::read_symlink("/proc/self/exe", f);
  const fs::path programm = f ? fs::current_path() : selbst.parent_path();
  if (fs::is_directory(programm / "pictures", f)) return programm;
  return (programm / SHIFTSELECT_DATEN_VON_BIN).lexically_normal();
}

fs::path datenOrdner() {
  const fs::path ordner =
      QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
  std::error_code f;
  fs::create_directories(ordner, f);
  return ordner;
}

Konfiguration vorgaben(const fs::path& programm, const fs::path& daten) {
  Konfiguration k;
  k.bilder = programm / "pictures";
  k.texte = programm / "texts";
  k.fehlerprotokoll = daten / "errors.log";
  return k;
}

Konfiguration eingebauterStandard(Konfiguration k, const fs::path& daten, const Datum& heute) {
  // One sample per date, so the calendar always shows shifts up to today; a sample once made is
  // never written again.
  char tag[16];
  std::snprintf(tag, sizeof tag, "%04d-%02d-%02d", heute.jahr % 10000, heute.monat % 100,
                heute.tag % 100);
  const fs::path wurzel = daten / ("sample-archive-" + std::string(tag));
  if (!fs::exists(wurzel)) {
    // Written beside and renamed into place, so an interrupted first run leaves no half archive
    // that later runs would take as made.
    const fs::path neu = daten / ("sample-archive-" + std::string(tag) + ".new");
    fs::remove_all(neu);
    muster::MusterarchivSchreiben(neu, heute);
    fs::rename(neu, wurzel);
  }
  k.laufwerke['C'] = wurzel;
  k.steuerung.MaschinenBezeichnung = "X7";
  k.steuerung.ArchivAppendix = "S";
  k.steuerung.ArchivDir = "C:\\Archiv\\";
  k.steuerung.DatumFormat = 1;
  k.steuerung.AktuelleMaschine = 1;
  return k;
}

}  // namespace pym::panel
