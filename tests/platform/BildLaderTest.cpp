// Loading the picture files: the two formats the control uses, and the two failures.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "core/Laufzeitfehler.h"
#include "platform/qtgui/QtBild.h"
#include "platform/qtgui/QtBildLader.h"

namespace pym {
namespace {

class BildLaderTest : public ::testing::Test {
 protected:
  std::string pfad(const char* name) { return (ordner.path() + "/" + name).toStdString(); }
  void schreiben(const char* name, const QByteArray& inhalt) {
    QFile f(ordner.path() + "/" + name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
  }
  int fehlerBeim(const std::string& p) {
    try {
      lader.laden(p);
    } catch (const Laufzeitfehler& e) {
      return e.nummer();
    }
    return 0;
  }
  QTemporaryDir ordner;
  QtBildLader lader;
};

TEST_F(BildLaderTest, LoadsABitmap) {
  QImage bild(3, 2, QImage::Format_RGB32);
  bild.fill(QColor(0, 255, 255));
  bild.setPixel(2, 1, qRgb(10, 20, 30));
  ASSERT_TRUE(bild.save(ordner.path() + "/Detail_1280.bmp", "BMP"));
  const BildPtr b = lader.laden(pfad("Detail_1280.bmp"));
  ASSERT_TRUE(b);
  EXPECT_EQ(b->breitePixel(), 3);
  EXPECT_EQ(b->hoehePixel(), 2);
  const QImage& q = dynamic_cast<const QtBild&>(*b).bild();
  EXPECT_EQ(q.pixel(2, 1), qRgb(10, 20, 30));
  EXPECT_EQ(q.pixel(0, 0), qRgb(0, 255, 255));
}

TEST_F(BildLaderTest, LoadsAGifThroughTheReaderPlugin) {
  // A 1×1 GIF89a whose only pixel is palette entry 0, red.
  static const char gif[] = "GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\x00\x00\x00\x00\x00"
                            ",\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;";
  schreiben("OK_Small_1280.gif", QByteArray(gif, sizeof gif - 1));
  const BildPtr b = lader.laden(pfad("OK_Small_1280.gif"));
  ASSERT_TRUE(b);
  EXPECT_EQ(b->breitePixel(), 1);
  EXPECT_EQ(dynamic_cast<const QtBild&>(*b).bild().pixel(0, 0), qRgb(255, 0, 0));
}

// Init loads the same files every time; a file rewritten in between, even at once and to the same
// size, must show its new pixels.
TEST_F(BildLaderTest, AFileLoadedAgainIsTheShownPictureUntilItsBytesChange) {
  QImage bild(3, 2, QImage::Format_RGB32);
  bild.fill(QColor(0, 255, 255));
  ASSERT_TRUE(bild.save(ordner.path() + "/Detail_1280.bmp", "BMP"));
  const BildPtr erstes = lader.laden(pfad("Detail_1280.bmp"));
  EXPECT_EQ(lader.laden(pfad("Detail_1280.bmp")), erstes);
  bild.setPixel(1, 1, qRgb(10, 20, 30));
  ASSERT_TRUE(bild.save(ordner.path() + "/Detail_1280.bmp", "BMP"));
  const BildPtr neu = lader.laden(pfad("Detail_1280.bmp"));
  EXPECT_NE(neu, erstes);
  EXPECT_EQ(dynamic_cast<const QtBild&>(*neu).bild().pixel(1, 1), qRgb(10, 20, 30));
}

TEST_F(BildLaderTest, MissingFileRaises53AndANonPicture481) {
  schreiben("Left_1280.gif", "not a picture\n");
  schreiben("Right_1280.gif", "");
  EXPECT_EQ(fehlerBeim(pfad("ESC_Small_1280.gif")), 53);
  EXPECT_EQ(fehlerBeim(pfad("fehlt/ESC_Small_1280.gif")), 53);
  EXPECT_EQ(fehlerBeim(pfad("Left_1280.gif")), 481);
  EXPECT_EQ(fehlerBeim(pfad("Right_1280.gif")), 481);
  EXPECT_EQ(fehlerBeim(ordner.path().toStdString()), 481);  // a folder is no picture
}

}  // namespace
}  // namespace pym
