// A Qt Quick host of the shift-selection control: a QML window with the element PYMShiftSelect of
// the module ShiftSelect. It links no library of the control: the QML engine loads the module's
// plugin from the import path. Each answer is printed; with --ok the host presses OK at once and
// quits, which is how CI runs it headless (QT_QPA_PLATFORM=offscreen, QT_QUICK_BACKEND=software).
//
//   example-quick ARCHIVE_FOLDER [--preset YYMMDDNN] [--ok]
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <cstdio>

namespace {

class Gastgeber : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString archiv MEMBER archiv CONSTANT)
  Q_PROPERTY(QString preset MEMBER preset CONSTANT)
  Q_PROPERTY(bool sofortOk MEMBER sofortOk CONSTANT)

 public:
  QString archiv, preset;
  bool sofortOk = false;

  Q_INVOKABLE void melden(const QString& ergebnis) {
    std::printf("Ergebnis \"%s\"\n", qPrintable(ergebnis));
    std::fflush(stdout);
    if (sofortOk) QGuiApplication::quit();
  }
};

QString option(const QStringList& args, const QString& name) {
  const qsizetype i = args.indexOf(name);
  return i >= 0 && i + 1 < args.size() ? args[i + 1] : QString();
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments().mid(1);
  if (args.isEmpty() || args[0].startsWith("--")) {
    std::fprintf(stderr, "usage: example-quick ARCHIVE_FOLDER [--preset YYMMDDNN] [--ok]\n");
    return 2;
  }
  Gastgeber gastgeber;
  gastgeber.archiv = args[0];
  gastgeber.preset = option(args, "--preset");
  gastgeber.sofortOk = args.contains("--ok");

  QQmlApplicationEngine engine;
  // QML_IMPORT_PATH comes first; the prefix this host was built against is the fallback.
  engine.addImportPath(QStringLiteral(SHIFTSELECT_QML_IMPORT_PATH));
  for (const QString& pfad : qEnvironmentVariable("QML_IMPORT_PATH").split(':', Qt::SkipEmptyParts))
    engine.addImportPath(pfad);
  engine.setInitialProperties({{QStringLiteral("gastgeber"), QVariant::fromValue(&gastgeber)}});
  engine.load(QUrl(QStringLiteral("qrc:/main.qml")));
  if (engine.rootObjects().isEmpty()) return 1;
  return app.exec();
}

#include "main.moc"
