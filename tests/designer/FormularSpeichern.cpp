// Writes the Designer form of the round trip at build time, for uic to turn into code:
//   designer-formular-speichern FILE.ui ARCHIVE_FOLDER PRESET
#include <QFile>
#include <cstdio>

#include "designer/Formular.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: designer-formular-speichern FILE.ui ARCHIVE_FOLDER PRESET\n");
    return 2;
  }
  const QByteArray ui = pym::test::FormularSchreiben(pym::test::AlleEigenschaften(
      QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3])));
  QFile datei(QString::fromLocal8Bit(argv[1]));
  if (!datei.open(QIODevice::WriteOnly) || datei.write(ui) != ui.size()) {
    std::fprintf(stderr, "designer-formular-speichern: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
