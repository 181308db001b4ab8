// shiftselect-make-pictures OUTPUT-FOLDER: writes the control's six picture files for each panel
// resolution into the folder (the key pictures into its "Standard" subfolder).
#include <cstdio>
#include <exception>

#include <QCommandLineParser>
#include <QGuiApplication>

#include "tools/bilder/Bilder.h"

int main(int argc, char** argv) {
  // Painting needs a GUI application; no window is ever shown, so no display is needed either.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QCommandLineParser befehlszeile;
  befehlszeile.setApplicationDescription(
      "Writes the control's six picture files for each panel resolution into OUTPUT-FOLDER, the key "
      "pictures into its Standard subfolder.");
  const QCommandLineOption hilfe({"h", "help"}, "Show this text.");
  const QCommandLineOption version("version", "Show the program's version.");
  befehlszeile.addOptions({hilfe, version});
  befehlszeile.addPositionalArgument("folder", "The folder to write the pictures into.",
                                    "OUTPUT-FOLDER");
  const bool gelesen = befehlszeile.parse(QCoreApplication::arguments());
  if (gelesen && befehlszeile.isSet(hilfe)) {
    std::printf("%s", qPrintable(befehlszeile.helpText()));
    return 0;
  }
  if (gelesen && befehlszeile.isSet(version)) {
    std::printf("shiftselect-make-pictures " SHIFTSELECT_VERSION "\n");
    return 0;
  }
  const QStringList ordner = befehlszeile.positionalArguments();
  if (!gelesen || ordner.size() != 1) {
    if (!gelesen) std::fprintf(stderr, "%s\n", qPrintable(befehlszeile.errorText()));
    std::fprintf(stderr, "%s", qPrintable(befehlszeile.helpText()));
    return 2;
  }
  try {
    pym::bilder::bilderSchreiben(ordner.first());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
