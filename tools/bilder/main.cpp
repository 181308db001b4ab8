// shiftselect-make-pictures OUTPUT-FOLDER: writes the control's six picture files for each panel
// resolution into the folder (the key pictures into its "Standard" subfolder).
#include <cstdio>
#include <exception>

#include <QGuiApplication>

#include "tools/bilder/Bilder.h"

int main(int argc, char** argv) {
  // Painting needs a GUI application; no window is ever shown, so no display is needed either.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT-FOLDER\n", argv[0]);
    return 2;
  }
  try {
    pym::bilder::bilderSchreiben(QString::fromLocal8Bit(argv[1]));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
