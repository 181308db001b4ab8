// The row reader for plain 24-bit bitmaps must give exactly what Qt's own bitmap reader gives,
// pixels and resolution alike, and leave every other bitmap to Qt.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>

#include "platform/qtgui/QtBmp24.h"

namespace pym {
namespace {

QImage mitQt(const QByteArray& datei) {
  QBuffer puffer;
  puffer.setData(datei);
  QImageReader leser(&puffer, "bmp");
  return leser.read().convertToFormat(QImage::Format_RGB32);
}

void gleichWieQt(const QByteArray& datei) {
  const QImage unseres = bmp24Lesen(datei), qt = mitQt(datei);
  ASSERT_FALSE(unseres.isNull());
  ASSERT_FALSE(qt.isNull());
  EXPECT_EQ(unseres.format(), QImage::Format_RGB32);
  EXPECT_EQ(unseres, qt);
  EXPECT_EQ(unseres.dotsPerMeterX(), qt.dotsPerMeterX());
  EXPECT_EQ(unseres.dotsPerMeterY(), qt.dotsPerMeterY());
}

// A 24-bit bitmap of the size with a distinct colour per pixel, written by Qt.
QByteArray bitmap(int breite, int hoehe) {
  QImage b(breite, hoehe, QImage::Format_RGB32);
  for (int y = 0; y < hoehe; ++y)
    for (int x = 0; x < breite; ++x)
      b.setPixel(x, y, qRgb(x * 37 % 256, y * 53 % 256, (x + y) * 11 % 256));
  b.setDotsPerMeterX(2835);
  b.setDotsPerMeterY(3780);
  QByteArray daten;
  QBuffer puffer(&daten);
  puffer.open(QIODevice::WriteOnly);
  EXPECT_TRUE(b.save(&puffer, "BMP"));
  return daten;
}

void setzeI32(QByteArray& d, int stelle, qint32 wert) {
  for (int k = 0; k < 4; ++k)
    d[stelle + k] = static_cast<char>((static_cast<quint32>(wert) >> (8 * k)) & 0xFF);
}

TEST(Bmp24, RowsOfEveryPaddingReadAsQtReadsThem) {
  // Widths 1..4 cover row ends padded by 1, 2, 3 and 0 bytes; 5 to 10 and 33 the ends of the rows
  // read four pixels a step, with each number of pixels left over.
  for (int breite : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 17, 33}) {
    SCOPED_TRACE(breite);
    const QByteArray d = bitmap(breite, 5);
    ASSERT_EQ(d[28], 24);  // Qt writes 24 bits per pixel, the kind this reader takes
    gleichWieQt(d);
  }
}

TEST(Bmp24, TopDownRowsReadAsQtReadsThem) {
  QByteArray d = bitmap(6, 4);
  // A negative height stores the top row first: turn the rows over and flip the sign.
  const qsizetype zeile = 20, daten = 54;
  QByteArray umgedreht = d.left(daten);
  for (int y = 3; y >= 0; --y) umgedreht += d.mid(daten + y * zeile, zeile);
  setzeI32(umgedreht, 22, -4);
  gleichWieQt(umgedreht);
  EXPECT_EQ(bmp24Lesen(umgedreht), bmp24Lesen(d));
}

TEST(Bmp24, ShippedPicturesReadAsQtReadsThem) {
  const QDir ordner(QStringLiteral(SHIFTSELECT_SOURCE_DIR "/assets/pictures"));
  const QStringList namen = ordner.entryList({QStringLiteral("*.bmp")}, QDir::Files);
  ASSERT_FALSE(namen.isEmpty());
  for (const QString& name : namen) {
    SCOPED_TRACE(name.toStdString());
    QFile f(ordner.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    gleichWieQt(f.readAll());
  }
}

TEST(Bmp24, OtherBitmapsAndShortFilesAreLeftToQt) {
  const QByteArray gut = bitmap(3, 3);
  QByteArray tiefe = gut;
  tiefe[28] = 32;
  QByteArray gepackt = gut;
  gepackt[30] = 1;
  QByteArray kopf = gut;
  kopf[14] = 108;  // a larger header kind
  QByteArray hinterEnde = gut;
  setzeI32(hinterEnde, 10, static_cast<qint32>(gut.size()));  // pixels start at the end
  for (const QByteArray& d : {tiefe, gepackt, kopf, hinterEnde, gut.left(gut.size() - 1),
                              gut.left(20), QByteArray("BM")})
    EXPECT_TRUE(bmp24Lesen(d).isNull());
}

}  // namespace
}  // namespace pym
