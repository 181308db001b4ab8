// The reference for the panel program's start: the smallest Qt widget program, one empty window.
//   leeres_fenster [WIDTHxHEIGHT]    (default 800x600)
#include <QApplication>
#include <QWidget>
#include <cstdio>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  int breite = 800, hoehe = 600;
  if (argc > 1 && std::sscanf(argv[1], "%dx%d", &breite, &hoehe) != 2) return 2;
  QWidget fenster;
  fenster.resize(breite, hoehe);
  fenster.show();
  return QApplication::exec();
}
