// The smallest host of the installed package, built out of the tree: only <ShiftSelect/...>
// headers, no services installed. It puts the control in a vertical layout of a larger window,
// checks that the control keeps its laid-out size, that no modal box opened and that the key
// pictures and the texts came from the package, then chooses by OK and observes the answer with
// QSignalSpy.
//
//   shiftselect-consumer ARCHIVE_FOLDER PRESET     (exit status 0 when every check holds)
#include <ShiftSelect/PYMShiftSelect.h>

#include <QApplication>
#include <QImage>
#include <QSignalSpy>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdio>

namespace {

int fehler = 0;

void pruefe(bool gut, const char* was) {
  if (!gut) {
    std::fprintf(stderr, "consumer: %s\n", was);
    ++fehler;
  }
}

// Pixels of the control's image that are neither the grey face nor black or white: the OK and
// Esc pictures and the bitmaps bring colour, a control without them has none there.
int farbigeBildpunkte(const QImage& bild, const QRect& bereich) {
  int n = 0;
  for (int y = bereich.top(); y <= bereich.bottom(); ++y)
    for (int x = bereich.left(); x <= bereich.right(); ++x) {
      const QColor c = bild.pixelColor(x, y);
      if (c.red() != c.green() || c.green() != c.blue()) ++n;
    }
  return n;
}

// Dark pixels: the black of a written text.
int dunkleBildpunkte(const QImage& bild, const QRect& bereich) {
  int n = 0;
  for (int y = bereich.top(); y <= bereich.bottom(); ++y)
    for (int x = bereich.left(); x <= bereich.right(); ++x)
      if (qGray(bild.pixel(x, y)) < 64) ++n;
  return n;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: shiftselect-consumer ARCHIVE_FOLDER PRESET\n");
    return 2;
  }
  // A modal box would stop the program inside Init; the watch closes it and counts it.
  int modaleBoxen = 0;
  QTimer wache;
  QObject::connect(&wache, &QTimer::timeout, [&modaleBoxen] {
    if (QWidget* box = QApplication::activeModalWidget()) {
      ++modaleBoxen;
      box->close();
    }
  });
  wache.start(10);

  QWidget fenster;
  fenster.resize(1600, 1200);
  auto* spalte = new QVBoxLayout(&fenster);
  auto* s = new pym::PYMShiftSelect;
  spalte->addWidget(s);
  QSignalSpy gemeldet(s, &pym::PYMShiftSelect::ErgebnisGemeldet);

  s->setMaschinenBezeichnung("X7");
  s->setArchivAppendix("S");
  s->setArchivDir(QString::fromLocal8Bit(argv[1]));
  s->setDatumFormat(1);
  s->setDatumStr(QString::fromLocal8Bit(argv[2]));
  s->setInit(true);
  s->setStart(true);
  fenster.show();
  QApplication::processEvents();

  // 11565 x 7425 twips at 15 twips per pixel.
  const QSize panel(771, 495);
  pruefe(s->sizeHint() == panel, "sizeHint is not the laid-out size");
  pruefe(s->minimumSizeHint() == panel, "minimumSizeHint is not the laid-out size");
  pruefe(s->size() == panel, "the layout did not keep the control's size");
  pruefe(modaleBoxen == 0, "a modal box opened");
  const QImage bild = s->grab().toImage();
  // OK and Esc at 9450..11415 x 6315..7275 twips.
  pruefe(farbigeBildpunkte(bild, QRect(630, 421, 131, 64)) > 0, "the OK and Esc keys have no pictures");
  // The weekday captions above the centred page's keys (810..1110 twips below the window's top
  // at 105, across the seven columns from the page's left at 150) come from the text store alone.
  pruefe(dunkleBildpunkte(bild, QRect(10, 61, 469, 20)) > 0, "the weekdays have no captions");

  QTimer::singleShot(0, s, &pym::PYMShiftSelect::TasteOK_Click);
  pruefe(gemeldet.wait(5000), "no ErgebnisGemeldet after OK");
  pruefe(gemeldet.count() == 1 && gemeldet[0][0].toString() == QString::fromLocal8Bit(argv[2]),
         "ErgebnisGemeldet did not carry the preset");
  if (fehler == 0) std::printf("consumer: ok\n");
  return fehler == 0 ? 0 : 1;
}
