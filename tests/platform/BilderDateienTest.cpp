// The picture files that ship with the control: the committed ones are exactly what the generator
// makes, each has the size of the object it backs, and the key symbols sit centred on the mask.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <set>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

#include "BilderFrisch.h"
#include "tools/bilder/Bilder.h"

namespace {

constexpr QRgb kMaske = 0xFF00FFFF;

QByteArray inhalt(const QString& pfad) {
  QFile f(pfad);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QImage lesen(const QString& pfad) {
  QImageReader leser(pfad);
  QImage bild = leser.read();
  EXPECT_FALSE(bild.isNull()) << pfad.toStdString() << ": " << leser.errorString().toStdString();
  return bild.convertToFormat(QImage::Format_RGB32);
}

TEST(BilderDateien, CommittedPicturesAreWhatTheGeneratorMakes) {
  QTemporaryDir frisch;
  ASSERT_TRUE(frisch.isValid());
  pym::bilder::bilderSchreiben(frisch.path());

  const QDir gespeichert(SHIFTSELECT_BILDER_DIR);
  std::set<QString> erzeugt;
  for (const auto& datei : pym::bilder::alleBilder()) {
    erzeugt.insert(datei.pfad);
    const QByteArray neu = inhalt(QDir(frisch.path()).filePath(datei.pfad));
    ASSERT_FALSE(neu.isEmpty()) << datei.pfad.toStdString();
    EXPECT_TRUE(neu == inhalt(gespeichert.filePath(datei.pfad)))
        << datei.pfad.toStdString() << " differs: run shiftselect-make-pictures "
        << SHIFTSELECT_BILDER_DIR;
  }
  EXPECT_EQ(erzeugt.size(), 18U);
  // No picture lies in the folder that the generator no longer makes.
  QDirIterator alle(gespeichert.path(), QDir::Files, QDirIterator::Subdirectories);
  while (alle.hasNext()) {
    const QString pfad = gespeichert.relativeFilePath(alle.next());
    EXPECT_TRUE(erzeugt.count(pfad)) << pfad.toStdString() << " is not generated";
  }
}

struct Groessen {
  int aufloesung;
  QSize steuerelement, seite, pfeil, klein;
};

void PrintTo(const Groessen& g, std::ostream* os) { *os << g.aufloesung << " pixels"; }

// The design sizes 11565 × 7425 (control), 6990 × 7125 (page), 1440 × 660 (paging keys) and
// 960 × 960 twips (OK, Esc), scaled and cut down to whole pixels.
const Groessen kGroessen[] = {
    {800, {481, 290}, {291, 278}, {60, 25}, {40, 37}},
    {1024, {616, 371}, {372, 356}, {76, 33}, {51, 48}},
    {1280, {771, 495}, {466, 475}, {96, 44}, {64, 64}},
};

class BilderJeAufloesung : public BilderFrisch<Groessen> {
 protected:
  static QImage bild(const QString& name, int aufloesung) {
    return lesen(frisch(name.arg(aufloesung)));
  }
};

TEST_P(BilderJeAufloesung, EachPictureHasTheSizeOfItsObject) {
  const Groessen& g = GetParam();
  EXPECT_EQ(bild("ZelvoPYMShiftSelect_%1.bmp", g.aufloesung).size(), g.steuerelement);
  EXPECT_EQ(bild("ZelvoPYMShiftSelectDetail_%1.bmp", g.aufloesung).size(), g.seite);
  EXPECT_EQ(bild("Standard/Left_%1.gif", g.aufloesung).size(), g.pfeil);
  EXPECT_EQ(bild("Standard/Right_%1.gif", g.aufloesung).size(), g.pfeil);
  EXPECT_EQ(bild("Standard/ESC_Small_%1.gif", g.aufloesung).size(), g.klein);
  EXPECT_EQ(bild("Standard/OK_Small_%1.gif", g.aufloesung).size(), g.klein);
}

// The key draws its own bevel at its rim and must stay recognisable through a glove: the symbol
// leaves a border of mask colour, is centred to the pixel, and fills a good part of the key.
TEST_P(BilderJeAufloesung, KeySymbolsAreLargeAndCentredOnTheMask) {
  const int r = GetParam().aufloesung;
  for (const char* name : {"Standard/Left_%1.gif", "Standard/Right_%1.gif",
                           "Standard/ESC_Small_%1.gif", "Standard/OK_Small_%1.gif"}) {
    SCOPED_TRACE(name);
    const QImage b = bild(name, r);
    QRect symbol;
    for (int y = 0; y < b.height(); ++y) {
      for (int x = 0; x < b.width(); ++x) {
        if (b.pixel(x, y) != kMaske) symbol |= QRect(x, y, 1, 1);
      }
    }
    ASSERT_FALSE(symbol.isEmpty());
    const int links = symbol.left(), rechts = b.width() - 1 - symbol.right();
    const int oben = symbol.top(), unten = b.height() - 1 - symbol.bottom();
    EXPECT_GE(std::min({links, rechts, oben, unten}), 2);
    EXPECT_LE(std::abs(links - rechts), 1);
    EXPECT_LE(std::abs(oben - unten), 1);
    EXPECT_GE(symbol.height() * 2, b.height());
    EXPECT_GE(symbol.width() * 5, b.width() * 2);
  }
}

TEST_P(BilderJeAufloesung, ForwardArrowIsTheMirroredBackArrow) {
  const int r = GetParam().aufloesung;
  const QImage links = bild("Standard/Left_%1.gif", r);
  EXPECT_TRUE(bild("Standard/Right_%1.gif", r) == links.mirrored(true, false));
  // The back arrow points left: its tip column holds less ink than the shaft's end.
  const auto tinte = [&](int x) {
    int n = 0;
    for (int y = 0; y < links.height(); ++y) n += links.pixel(x, y) != kMaske;
    return n;
  };
  int erste = 0, letzte = links.width() - 1;
  while (tinte(erste) == 0) ++erste;
  while (tinte(letzte) == 0) --letzte;
  EXPECT_LT(tinte(erste), tinte(letzte));
}

INSTANTIATE_TEST_SUITE_P(Pictures, BilderJeAufloesung, ::testing::ValuesIn(kGroessen),
                         [](const auto& info) { return std::to_string(info.param.aufloesung); });

}  // namespace
