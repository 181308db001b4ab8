// A host that embeds the shift-selection control: it provides the services the control expects of
// a panel host, creates the control, sets its properties, switches it on and prints each Ergebnis.
//
//   example-host [ARCHIVE_ROOT] [--preset YYMMDDNN] [--ok]
//
// ARCHIVE_ROOT stands for drive C: (shift folders ARCHIVE_ROOT/ZelvoPYM/Shift.1 … 8) and holds the
// archive folder ARCHIVE_ROOT/Archiv. With --ok the host presses OK at once and quits, which is how CI
// runs it headless (QT_QPA_PLATFORM=offscreen).
#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <filesystem>

#include "platform/Dienste.h"
#include "platform/host/DateiTextSpeicher.h"
#include "platform/host/KonfigVariablen.h"
#include "platform/host/Laufwerke.h"
#include "platform/host/ProtokollErrKomponente.h"
#include "platform/host/VerzeichnisDateinamen.h"
#include <ShiftSelect/PYMShiftSelect.h>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QStringList args = app.arguments().mid(1);
  const bool sofortOk = args.contains("--ok");
  const qsizetype p = args.indexOf("--preset");
  const QString preset = p >= 0 && p + 1 < args.size() ? args[p + 1] : QString();
  std::filesystem::path wurzel = std::filesystem::temp_directory_path() / "example-host-archive";
  if (!args.isEmpty() && !args[0].startsWith("--")) wurzel = args[0].toStdString();

  // The host's side: its variables, the picture store, the text store, the error log and the
  // drive that the archive lives on.
  pym::KonfigVariablen variablen;
  variablen.setzen("parameter<.aufloesung>", "1280");
  variablen.setzen("Ch-1.param_client<.arabisch>", "0");
  pym::VerzeichnisDateinamen bilder(SHIFTSELECT_PICTURES);
  pym::DateiTextSpeicher texte(SHIFTSELECT_TEXTS, "en");
  pym::Laufwerke laufwerke;
  laufwerke.setzen('C', wurzel);
  pym::Dienste& d = pym::dienste();
  d.variablen = &variablen;
  d.dateinamen = &bilder;
  d.texte = &texte;
  d.programmOrdner = SHIFTSELECT_PICTURES;
  d.pfadAbbilden = [&laufwerke](const std::string& pfad) { return laufwerke.abbilden(pfad); };
  d.errKomponente = [] {
    return std::make_unique<pym::ProtokollErrKomponente>("example-host-errors.log", true);
  };

  pym::PYMShiftSelect steuerelement;
  QObject::connect(&steuerelement, &pym::PYMShiftSelect::Ergebnis, &steuerelement,
                   [&](QString& ergebnis) {
                     std::printf("Ergebnis \"%s\"\n", qPrintable(ergebnis));
                     std::fflush(stdout);
                     if (sofortOk) QTimer::singleShot(0, &app, &QApplication::quit);
                   },
                   Qt::DirectConnection);
  steuerelement.setMaschinenBezeichnung("X7");
  steuerelement.setArchivAppendix("S");
  steuerelement.setArchivDir("C:\\Archiv");
  steuerelement.setDatumFormat(1);
  if (!preset.isEmpty()) steuerelement.setDatumStr(preset);
  steuerelement.setInit(true);
  steuerelement.setStart(true);
  steuerelement.show();
  if (sofortOk) QTimer::singleShot(0, &steuerelement, &pym::PYMShiftSelect::TasteOK_Click);
  return app.exec();
}
