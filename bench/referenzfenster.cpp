// The references for the panel program's start: the smallest Qt widget program, one window of the
// given size, empty or with one label (which, unlike an empty window, loads a font and draws text).
//   referenzfenster [WIDTHxHEIGHT] [--label]    (default 800x600, empty)
#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  int breite = 800, hoehe = 600;
  if (argc > 1 && std::sscanf(argv[1], "%dx%d", &breite, &hoehe) != 2) return 2;
  const bool beschriftet = argc > 2 && std::strcmp(argv[2], "--label") == 0;
  QWidget fenster;
  fenster.resize(breite, hoehe);
  if (beschriftet) new QLabel(QStringLiteral("Mai 2024"), &fenster);
  fenster.show();
  return QApplication::exec();
}
