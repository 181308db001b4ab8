// The GIF writer of the picture generator, judged by what Qt's own reader makes of its files.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <stdexcept>
#include <vector>

#include <QBuffer>
#include <QImage>
#include <QImageReader>

#include "tools/bilder/GifSchreiber.h"

namespace {

using pym::bilder::gifKodieren;

constexpr QRgb kMaske = 0xFF00FFFF;

QImage zufallsbild(int w, int h, int farben, unsigned saat) {
  std::mt19937 zufall(saat);
  std::vector<QRgb> palette;
  for (int i = 0; i < farben; ++i) palette.push_back(qRgb(i, 255 - i, (i * 37) & 0xFF));
  std::uniform_int_distribution<int> wahl(0, farben - 1);
  QImage bild(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) bild.setPixel(x, y, palette[static_cast<std::size_t>(wahl(zufall))]);
  }
  return bild;
}

QImage lesen(const QByteArray& gif) {
  QBuffer puffer;
  puffer.setData(gif);
  puffer.open(QIODevice::ReadOnly);
  QImageReader leser(&puffer, "gif");
  QImage bild = leser.read();
  EXPECT_FALSE(bild.isNull()) << leser.errorString().toStdString();
  return bild;
}

// A reader that insists on the exact code widths: it keeps its own table as GIF prescribes and
// fails on a missing clear code, a code it does not know yet, data that ends before the end code,
// or anything but zero padding after it. Qt's reader forgives a last code read one bit too wide;
// this one does not. Returns the colour indices, or an empty vector with the reason in `fehler`.
std::vector<int> strengLesen(const QByteArray& gif, std::string& fehler) {
  const auto* d = reinterpret_cast<const unsigned char*>(gif.constData());
  const auto groesse = static_cast<std::size_t>(gif.size());
  std::size_t pos = 13 + (static_cast<std::size_t>(3) << ((d[10] & 7) + 1));
  if (pos + 11 > groesse || d[pos] != ',') return fehler = "no image descriptor", std::vector<int>{};
  pos += 10;
  const int minBits = d[pos++];
  std::vector<unsigned char> daten;
  while (pos < groesse && d[pos] != 0) {
    const std::size_t n = d[pos++];
    daten.insert(daten.end(), d + pos, d + pos + n);
    pos += n;
  }
  if (pos + 2 != groesse || d[pos + 1] != ';') return fehler = "bad trailer", std::vector<int>{};

  std::size_t bit = 0;
  const auto lese = [&](int bits) {
    if (bit + static_cast<std::size_t>(bits) > daten.size() * 8) return -1;
    int code = 0;
    for (int i = 0; i < bits; ++i, ++bit) code |= ((daten[bit / 8] >> (bit % 8)) & 1) << i;
    return code;
  };
  const int clear = 1 << minBits;
  std::vector<std::vector<int>> tabelle;
  int bits = 0;
  int vorher = -1;
  std::vector<int> aus;
  for (bool erster = true;; erster = false) {
    const int code = lese(bits == 0 ? minBits + 1 : bits);
    if (code < 0) return fehler = "data ends before the end code", std::vector<int>{};
    if (erster && code != clear) return fehler = "no clear code first", std::vector<int>{};
    if (code == clear) {
      tabelle.clear();
      for (int i = 0; i < clear + 2; ++i) tabelle.push_back({i});
      bits = minBits + 1;
      vorher = -1;
      continue;
    }
    if (code == clear + 1) break;
    std::vector<int> eintrag;
    if (code < static_cast<int>(tabelle.size())) {
      eintrag = tabelle[static_cast<std::size_t>(code)];
    } else if (code == static_cast<int>(tabelle.size()) && vorher >= 0) {
      eintrag = tabelle[static_cast<std::size_t>(vorher)];
      eintrag.push_back(eintrag.front());
    } else {
      return fehler = "unknown code " + std::to_string(code), std::vector<int>{};
    }
    aus.insert(aus.end(), eintrag.begin(), eintrag.end());
    if (vorher >= 0 && tabelle.size() < 4096) {
      std::vector<int> neu = tabelle[static_cast<std::size_t>(vorher)];
      neu.push_back(eintrag.front());
      tabelle.push_back(neu);
      if (tabelle.size() == (std::size_t{1} << bits) && bits < 12) ++bits;
    }
    vorher = code;
  }
  if ((bit + 7) / 8 != daten.size()) return fehler = "data after the end code", std::vector<int>{};
  while (bit < daten.size() * 8) {
    if (lese(1) != 0) return fehler = "padding is not zero", std::vector<int>{};
  }
  return aus;
}

void erwarteGleich(const QImage& original, const QImage& gelesen) {
  ASSERT_EQ(gelesen.size(), original.size());
  for (int y = 0; y < original.height(); ++y) {
    for (int x = 0; x < original.width(); ++x) {
      ASSERT_EQ(gelesen.pixel(x, y), original.pixel(x, y) | 0xFF000000U) << "at " << x << "," << y;
    }
  }
}

// Both readers give back the picture: Qt's, and the strict one through the file's colour table.
void erwarteLesbar(const QImage& original, const QByteArray& gif) {
  erwarteGleich(original, lesen(gif));
  std::string fehler;
  const std::vector<int> indizes = strengLesen(gif, fehler);
  ASSERT_EQ(indizes.size(), static_cast<std::size_t>(original.width() * original.height())) << fehler;
  const auto* tabelle = reinterpret_cast<const unsigned char*>(gif.constData()) + 13;
  for (std::size_t i = 0; i < indizes.size(); ++i) {
    const auto* rgb = tabelle + 3 * indizes[i];
    const int x = static_cast<int>(i) % original.width();
    const int y = static_cast<int>(i) / original.width();
    ASSERT_EQ(qRgb(rgb[0], rgb[1], rgb[2]), original.pixel(x, y) | 0xFF000000U) << x << "," << y;
  }
}

struct Fall {
  const char* name;
  int breite, hoehe, farben;
};

class GifRundreise : public ::testing::TestWithParam<Fall> {};

TEST_P(GifRundreise, ReaderGivesBackEveryPixel) {
  const Fall f = GetParam();
  const QImage bild = zufallsbild(f.breite, f.hoehe, f.farben, 7);
  erwarteLesbar(bild, gifKodieren(bild, kMaske));
}

// The smallest tables and code widths, a table that fills many times over (restart codes), long
// runs that grow codes to their widest, and a picture with all 256 entries used.
INSTANTIATE_TEST_SUITE_P(
    Pictures, GifRundreise,
    ::testing::Values(Fall{"OnePixel", 1, 1, 1}, Fall{"TwoColours", 17, 5, 2},
                      Fall{"ThreeColours", 3, 2, 3}, Fall{"AFullTable", 300, 200, 200},
                      Fall{"ManyColours", 97, 61, 255}, Fall{"OneColourLarge", 1000, 700, 1},
                      Fall{"KeySize", 96, 44, 40}),
    [](const auto& info) { return std::string(info.param.name); });

// Every length of a short stream ends at a different table fill, among them each point where the
// reader widens its codes just as the end code comes.
TEST(GifSchreiber, EveryStreamLengthEndsCleanly) {
  for (const int farben : {2, 4, 16}) {
    for (int w = 1; w <= 800; ++w) {
      const QImage bild = zufallsbild(w, 1, farben, static_cast<unsigned>(w));
      SCOPED_TRACE(std::to_string(farben) + " colours, " + std::to_string(w) + " pixels");
      erwarteLesbar(bild, gifKodieren(bild, kMaske));
    }
  }
}

TEST(GifSchreiber, MaskIsEntryZeroAndStaysOpaque) {
  QImage bild(4, 3, QImage::Format_RGB32);
  bild.fill(qRgb(10, 20, 30));
  bild.setPixel(2, 1, kMaske);
  const QByteArray gif = gifKodieren(bild, kMaske);

  ASSERT_GE(gif.size(), 20);
  EXPECT_EQ(gif.left(6), QByteArray("GIF89a"));
  EXPECT_TRUE(static_cast<unsigned char>(gif[10]) & 0x80);  // global colour table
  EXPECT_EQ(static_cast<unsigned char>(gif[13]), 0);
  EXPECT_EQ(static_cast<unsigned char>(gif[14]), 255);
  EXPECT_EQ(static_cast<unsigned char>(gif[15]), 255);
  const int tabelle = 3 << ((static_cast<unsigned char>(gif[10]) & 7) + 1);
  // The image descriptor follows the table directly: no extension declares the mask transparent.
  EXPECT_EQ(gif[13 + tabelle], ',');

  const QImage gelesen = lesen(gif);
  EXPECT_EQ(gelesen.pixel(2, 1), kMaske);
  EXPECT_EQ(qAlpha(gelesen.pixel(2, 1)), 255);
  EXPECT_EQ(gelesen.pixel(0, 0), qRgb(10, 20, 30));
}

TEST(GifSchreiber, HoldsAtMost256ColoursWithTheMask) {
  QImage voll(256, 1, QImage::Format_RGB32);
  for (int x = 0; x < 255; ++x) voll.setPixel(x, 0, qRgb(x, 0, 7));
  voll.setPixel(255, 0, kMaske);
  erwarteLesbar(voll, gifKodieren(voll, kMaske));

  // The mask takes an entry of its own even where the picture does not use it.
  QImage zuViele(256, 1, QImage::Format_RGB32);
  for (int x = 0; x < 256; ++x) zuViele.setPixel(x, 0, qRgb(x, 0, 7));
  EXPECT_THROW(gifKodieren(zuViele, kMaske), std::invalid_argument);
  EXPECT_THROW(gifKodieren(QImage(), kMaske), std::invalid_argument);
}

}  // namespace
