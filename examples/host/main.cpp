// A host that embeds the shift-selection control: it creates the control, sets its properties,
// switches it on and prints each answer. It installs no services, so it runs on what comes with
// the package (the installed pictures and texts, English, a 1280 panel, reports on standard error);
// with --panel it tells the control the panel's width through its own variable service.
//
//   example-host ARCHIVE_FOLDER [--preset YYMMDDNN] [--panel 800|1024|1280] [--ok]
//
// With --ok the host presses OK at once and quits, which is how CI runs it headless
// (QT_QPA_PLATFORM=offscreen).
#include <ShiftSelect/Hostdienste.h>
#include <ShiftSelect/PYMShiftSelect.h>

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <stdexcept>

namespace {

class PanelBreite : public pym::Variablen {
 public:
  explicit PanelBreite(std::string breite) : breite_(std::move(breite)) {}
  std::string lesen(const std::string& name) override {
    if (name == "parameter<.aufloesung>") return breite_;
    if (name == "Ch-1.param_client<.arabisch>") return "False";
    throw std::invalid_argument("unknown variable " + name);
  }

 private:
  std::string breite_;
};

QString option(const QStringList& args, const QString& name) {
  const qsizetype i = args.indexOf(name);
  return i >= 0 && i + 1 < args.size() ? args[i + 1] : QString();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QStringList args = app.arguments().mid(1);
  if (args.isEmpty() || args[0].startsWith("--")) {
    std::fprintf(stderr, "usage: example-host ARCHIVE_FOLDER [--preset YYMMDDNN] [--panel W] [--ok]\n");
    return 2;
  }
  const bool sofortOk = args.contains("--ok");

  PanelBreite breite(option(args, "--panel").toStdString());
  if (!option(args, "--panel").isEmpty()) {
    pym::Hostdienste dienste;
    dienste.variablen = &breite;
    pym::HostdiensteEinrichten(dienste);
  }

  pym::PYMShiftSelect steuerelement;
  QObject::connect(&steuerelement, &pym::PYMShiftSelect::ErgebnisGemeldet, &app,
                   [&](const QString& ergebnis) {
                     std::printf("Ergebnis \"%s\"\n", qPrintable(ergebnis));
                     std::fflush(stdout);
                     if (sofortOk) QApplication::quit();
                   });
  steuerelement.setMaschinenBezeichnung("X7");
  steuerelement.setArchivAppendix("S");
  steuerelement.setArchivDir(args[0]);
  steuerelement.setDatumFormat(1);
  const QString preset = option(args, "--preset");
  if (!preset.isEmpty()) steuerelement.setDatumStr(preset);
  steuerelement.setInit(true);
  steuerelement.setStart(true);
  steuerelement.show();
  if (sofortOk) QTimer::singleShot(0, &steuerelement, &pym::PYMShiftSelect::TasteOK_Click);
  return app.exec();
}
