// The references for the panel program's start: the smallest Qt widget program, one window of the
// given size, empty, with one label (which, unlike an empty window, loads a font and draws text),
// or with Qt's own calendar widget filling it.
//   referenzfenster [WIDTHxHEIGHT] [--label | --calendar]    (default 800x600, empty)
#include <QApplication>
#include <QCalendarWidget>
#include <QLabel>
#include <QWidget>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  int breite = 800, hoehe = 600;
  if (argc > 1 && std::sscanf(argv[1], "%dx%d", &breite, &hoehe) != 2) return 2;
  const char* art = argc > 2 ? argv[2] : "";
  QWidget fenster;
  fenster.resize(breite, hoehe);
  if (std::strcmp(art, "--label") == 0) new QLabel(QStringLiteral("Mai 2024"), &fenster);
  if (std::strcmp(art, "--calendar") == 0) (new QCalendarWidget(&fenster))->resize(breite, hoehe);
  fenster.show();
  return QApplication::exec();
}
