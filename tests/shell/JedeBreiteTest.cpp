// Any panel width from 640 to 1920 pixels is laid out as the shipped designs are and shows pictures
// of its own size. The checks look at the pixels the control shows, against its pictures and against
// the 1280-pixel design scaled, not at the layout's numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <QImage>

#include "calendar/Kalender.h"
#include "calendar/TastenRaster.h"
#include "global/MGlobal.h"
#include "platform/qt/QtBildfeld.h"
#include "support/Panel.h"

namespace pym::test {
namespace {

const Bildfeld& seite(const PYMShiftSelect& s, int n) {
  return Innen::oberflaeche(s).KalenderPic(Int16(100 * n));
}

QImage seitenbild(const PYMShiftSelect& s, int n) {
  return dynamic_cast<const QtBildfeld&>(seite(s, n)).bild().convertToFormat(QImage::Format_RGB32);
}

constexpr QRgb kGrund = 0xFFC0C0C0;

bool istRahmen(QRgb p) { return p == qRgb(255, 255, 255) || p == qRgb(128, 128, 128); }

// The regions of the page picture enclosed by key bevels: each one not touching the picture's edge
// is the inside of a whole key face. Returns a label per pixel: 0 for bevels and open ground, 1.. for
// the faces.
std::vector<int> flaechen(const QImage& b, int& anzahl) {
  const int w = b.width(), h = b.height();
  std::vector<int> marke(static_cast<std::size_t>(w * h), -1);
  anzahl = 0;
  for (int y0 = 0; y0 < h; ++y0) {
    for (int x0 = 0; x0 < w; ++x0) {
      if (marke[y0 * w + x0] != -1) continue;
      if (istRahmen(b.pixel(x0, y0))) {
        marke[y0 * w + x0] = 0;
        continue;
      }
      std::vector<QPoint> offen{{x0, y0}}, gebiet;
      marke[y0 * w + x0] = -2;
      bool amRand = false;
      while (!offen.empty()) {
        const QPoint q = offen.back();
        offen.pop_back();
        gebiet.push_back(q);
        amRand = amRand || q.x() == 0 || q.y() == 0 || q.x() == w - 1 || q.y() == h - 1;
        for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
          const QPoint n = q + d;
          if (!b.valid(n) || marke[n.y() * w + n.x()] != -1 || istRahmen(b.pixel(n))) continue;
          marke[n.y() * w + n.x()] = -2;
          offen.push_back(n);
        }
      }
      const int nummer = amRand ? 0 : ++anzahl;
      for (const QPoint q : gebiet) marke[q.y() * w + q.x()] = nummer;
    }
  }
  return marke;
}

// The control as it shows on a panel `breite` pixels wide, the current month centred.
QImage steuerelement(int breite) {
  Panel panel({.aufloesung = breite});
  panel.initUndStart();
  return panel.s().grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// How far the control at one width is from the 1280 design scaled: both brought to one thumbnail
// size, so that what counts is where the parts lie and how large they are, not the single strokes a
// smaller panel draws coarser; the mean difference per colour channel, 0 to 255.
double abstandZumEntwurf(const QImage& bild) {
  static const QImage entwurf = steuerelement(1280);
  const QSize vergleich(120, 77);
  const auto klein = [&](const QImage& b) {
    return b.scaled(vergleich, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  };
  const QImage a = klein(bild), b = klein(entwurf);
  double summe = 0;
  for (int y = 0; y < vergleich.height(); ++y) {
    for (int x = 0; x < vergleich.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      summe += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
               std::abs(qBlue(p) - qBlue(q));
    }
  }
  return summe / (3.0 * vergleich.width() * vergleich.height());
}

class JedeBreite : public ::testing::TestWithParam<int> {};

// Every day number and key bevel the control draws lies on a face of the page picture, all 42 faces
// are whole, and the page reads no file and says nothing.
TEST_P(JedeBreite, EveryDayNumberSitsOnAWholeFaceOfThePagePicture) {
  Panel panel({.aufloesung = GetParam()});
  panel.init();
  const QImage hinten = seitenbild(panel.s(), 0);
  panel.start();
  ASSERT_TRUE(panel.zentriert(1));
  const QImage vorne = seitenbild(panel.s(), 1);
  ASSERT_EQ(vorne.size(), hinten.size());
  int anzahl = 0;
  const std::vector<int> marke = flaechen(hinten, anzahl);
  EXPECT_EQ(anzahl, 42);
  std::map<int, int> beschrieben;  // face → pixels the control changed on it
  int daneben = 0;
  for (int y = 0; y < vorne.height(); ++y) {
    for (int x = 0; x < vorne.width(); ++x) {
      if (vorne.pixel(x, y) == hinten.pixel(x, y)) continue;
      const int f = marke[y * vorne.width() + x];
      // A week the month does not reach is cleared to the page's ground, bevels and all.
      if (f == 0 && vorne.pixel(x, y) != kGrund) ++daneben;
      else if (f != 0) ++beschrieben[f];
    }
  }
  EXPECT_EQ(daneben, 0) << "pixels drawn off the faces";
  // May 2024 has 31 days, each number on a face of its own.
  EXPECT_GE(beschrieben.size(), 31U);
  for (const Bericht& b : panel.berichte) ADD_FAILURE() << b.prozedur << ": " << b.beschreibung;
  EXPECT_TRUE(panel.meldungen.texte.empty());
}

// OK and Esc lie on the well the control picture has for them, with its colours all round.
TEST_P(JedeBreite, OkAndEscLieInTheirWellOfTheControlPicture) {
  Panel panel({.aufloesung = GetParam()});
  panel.init();
  const QImage hinten = Innen::flaeche(panel.s()).bild().convertToFormat(QImage::Format_RGB32);
  const Oberflaeche& o = Innen::oberflaeche(panel.s());
  const QRgb mulde = qRgb(176, 181, 186);
  for (const Taste* t : {o.TasteOK, o.TasteEsc}) {
    const QRect r(static_cast<int>(std::lround(t->leftTwips() / 15)),
                  static_cast<int>(std::lround(t->topTwips() / 15)),
                  static_cast<int>(std::lround(t->widthTwips() / 15)),
                  static_cast<int>(std::lround(t->heightTwips() / 15)));
    int ausserhalb = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) ausserhalb += hinten.pixel(x, y) != mulde;
    EXPECT_EQ(ausserhalb, 0) << r.x() << "," << r.y() << " " << r.width() << "×" << r.height();
  }
}

// The hit test and the page picture agree: a tap on any pixel of a key, face or bevel, finds that
// key, a tap between keys or above the grid finds none, so no press near a face's edge reaches a
// neighbour.
TEST_P(JedeBreite, ATapFindsTheKeyThePagePictureShowsUnderIt) {
  Panel panel({.aufloesung = GetParam()});
  panel.init();
  const QImage bild = seitenbild(panel.s(), 0);
  int anzahl = 0;
  const std::vector<int> marke = flaechen(bild, anzahl);
  ASSERT_EQ(anzahl, 42);
  // Each face grown by the bevel is its key's outline in the picture.
  const int rahmen = Innen::kalender(panel.s()).raster.RahmenBreite.wert();
  std::vector<QRect> taste(43);
  for (int y = 0; y < bild.height(); ++y)
    for (int x = 0; x < bild.width(); ++x)
      if (const int f = marke[y * bild.width() + x]; f != 0) taste[f] |= QRect(x, y, 1, 1);
  std::vector<int> zuFlaeche(43, 0);  // key found → face
  int falsch = 0;
  for (int y = 0; y < bild.height(); ++y) {
    for (int x = 0; x < bild.width(); ++x) {
      const int gefunden =
          WelcheTaste(StandardUmgebung(), Innen::kalender(panel.s()).raster, 100, (x + 0.5F) * 15, (y + 0.5F) * 15).wert();
      int erwartet = 0;  // the face whose outline holds the pixel
      for (int f = 1; f <= 42; ++f)
        if (taste[f].adjusted(-rahmen, -rahmen, rahmen, rahmen).contains(x, y)) erwartet = f;
      if ((gefunden == 0) != (erwartet == 0)) {
        ++falsch;
        continue;
      }
      if (gefunden == 0) continue;
      if (zuFlaeche[gefunden] == 0) zuFlaeche[gefunden] = erwartet;
      falsch += zuFlaeche[gefunden] != erwartet;
    }
  }
  EXPECT_EQ(falsch, 0) << "pixels where the hit test and the page picture disagree";
  for (const Bericht& b : panel.berichte) ADD_FAILURE() << b.prozedur << ": " << b.beschreibung;
}

// The six pages lie side by side on the strip, none under its neighbour, so a glide shows each whole.
TEST_P(JedeBreite, NeighbouringPagesDoNotOverlapOnTheStrip) {
  Panel panel({.aufloesung = GetParam()});
  panel.initUndStart();
  std::vector<std::pair<float, float>> seiten;  // left, right in twips
  for (int n = 1; n <= 6; ++n) {
    const Bildfeld& b = seite(panel.s(), n);
    seiten.emplace_back(b.leftTwips(), b.leftTwips() + b.widthTwips());
  }
  std::sort(seiten.begin(), seiten.end());
  for (std::size_t i = 1; i < seiten.size(); ++i)
    EXPECT_LE(seiten[i - 1].second, seiten[i].first) << "pages " << i << " and " << i + 1;
}

INSTANTIATE_TEST_SUITE_P(Widths, JedeBreite,
                         ::testing::Values(640, 700, 800, 900, 1024, 1100, 1280, 1366, 1600, 1920));

// The drawn widths, every tenth pixel from the smallest panel to the largest and a common panel
// between, come as close to the design as the shipped 800 and 1024 sets do.
TEST(Init, AnyWidthLooksLikeTheDesignScaledAsCloselyAsTheShippedSmallerSets) {
  const double schranke =
      std::max(abstandZumEntwurf(steuerelement(800)), abstandZumEntwurf(steuerelement(1024)));
  std::vector<int> breiten{1366};
  for (int breite = 640; breite <= 1920; breite += 10)
    if (breite != 800 && breite != 1280) breiten.push_back(breite);
  for (const int breite : breiten)
    EXPECT_LE(abstandZumEntwurf(steuerelement(breite)), schranke) << breite << " pixels";
}

// Where a page picture shows whole in the control's picture: its top left corner, or (-1, -1).
QPoint gezeigt(const QImage& bild, const QImage& seite) {
  for (int y = 0; y + seite.height() <= bild.height(); ++y) {
    for (int x = 0; x + seite.width() <= bild.width(); ++x) {
      bool gleich = true;
      for (int v = 0; v < seite.height() && gleich; ++v)
        for (int u = 0; u < seite.width() && gleich; ++u)
          gleich = bild.pixel(x + u, y + v) == seite.pixel(u, v);
      if (gleich) return {x, y};
    }
  }
  return {-1, -1};
}

// The page centred by Start, by a flick and by a paging key shows where the design scaled puts it:
// its middle within half a pixel of the design's page middle (105 + 45 + 6990 ÷ 2 twips), though
// window and page are each cut to whole pixels. And a tap on the outermost pixels of a key's face
// as it shows finds that key.
TEST(Init, OnADrawnWidthTheCentredPageShowsWhereTheDesignScaledPutsIt) {
  for (const int breite : {640, 650, 680, 730, 750, 1090, 1366, 1920}) {
    SCOPED_TRACE(breite);
    Panel panel({.aufloesung = breite});
    panel.initUndStart();
    const Oberflaeche& o = Innen::oberflaeche(panel.s());
    const double mitte = 3645.0 * breite / 1280 / 15;
    // Keys 8 and 14 begin and end the first week of May 2024 that lies wholly in the month.
    int anzahl = 0;
    const std::vector<int> marke = flaechen(seitenbild(panel.s(), 0), anzahl);
    ASSERT_EQ(anzahl, 42);
    const int w = seitenbild(panel.s(), 0).width();
    int erste = w, letzte = 0, zeile = 0, tasten = -1;
    for (std::size_t i = 0; i < marke.size(); ++i) {
      const int x = static_cast<int>(i) % w, y = static_cast<int>(i) / w;
      if (marke[i] == 1 && tasten == -1) tasten = y;
      if (marke[i] == 8) erste = std::min(erste, x), zeile = y;
      if (marke[i] == 14) letzte = std::max(letzte, x);
    }
    // The keys' part of the page as placed: the month's caption, weekdays and paging keys lie over
    // the rest.
    const int seiteBreite = static_cast<int>(std::lround(seite(panel.s(), 0).widthTwips() / 15));
    const int seiteHoehe = static_cast<int>(std::lround(seite(panel.s(), 0).heightTwips() / 15));
    const auto lage = [&](int n) {
      const QImage bild = panel.s().grab().toImage().convertToFormat(QImage::Format_RGB32);
      const QImage s = seitenbild(panel.s(), n).copy(0, tasten, seiteBreite, seiteHoehe - tasten);
      const QPoint p = gezeigt(bild, s) - QPoint(0, tasten);
      EXPECT_NE(p.x(), -1) << "page " << n << " not shown whole";
      EXPECT_LE(std::fabs(p.x() + seiteBreite / 2.0 - mitte), 0.5)
          << "page " << n << " at " << p.x();
      return p;
    };
    const QPoint seite1 = lage(1);
    const auto gewaehlt = [&] {
      const Auswahl& a = Innen::kalender(panel.s()).auswahl();
      return 100 * a.Seite.wert() + a.Taste.wert();
    };
    panel.tippen(seite1 + QPoint(erste, zeile));
    EXPECT_EQ(gewaehlt(), 108);
    panel.tippen(seite1 + QPoint(letzte, zeile));
    EXPECT_EQ(gewaehlt(), 114);
    // A slow drag of three quarters of the pages' spacing towards the older month goes on to it.
    const QPoint von = seite1 + QPoint(20, zeile);
    const float abstand = seite(panel.s(), 1).leftTwips() - seite(panel.s(), 2).leftTwips();
    const int dx = static_cast<int>(0.75F * abstand / 15);
    panel.druecken(von);
    for (int i = 1; i <= 10; ++i) {
      panel.warten(10);
      panel.bewegen(von + QPoint(dx * i / 10, 0));
    }
    panel.warten(500);
    panel.loslassen(von + QPoint(dx, 0));
    ASSERT_TRUE(panel.ruhe());
    ASSERT_TRUE(panel.zentriert(2));
    const Objekt& vor = o.TasteVor(200);
    panel.tippen(lage(2) + QPoint(static_cast<int>((vor.leftTwips() + vor.widthTwips() / 2) / 15),
                                  static_cast<int>((vor.topTwips() + vor.heightTwips() / 2) / 15)));
    ASSERT_TRUE(panel.ruhe());
    ASSERT_TRUE(panel.zentriert(1));
    lage(1);
    for (const Bericht& b : panel.berichte) ADD_FAILURE() << b.prozedur << ": " << b.beschreibung;
  }
}

// A width whose pictures do not ship draws its own: no file is asked for, no box and no report
// appear, and every key shows its picture, on the first Init as on the next.
TEST(Init, AWidthWithoutShippedPicturesDrawsItsOwnWithoutAReport) {
  for (const int breite : {640, 900, 1100, 1366, 1920}) {
    SCOPED_TRACE(breite);
    Panel panel({.aufloesung = breite});
    panel.init();
    panel.init();
    EXPECT_TRUE(panel.dateinamen.gefragt.empty());
    EXPECT_TRUE(panel.meldungen.texte.empty());
    const Oberflaeche& o = Innen::oberflaeche(panel.s());
    EXPECT_TRUE(o.TasteZurueck(0).hatBild());
    EXPECT_TRUE(o.TasteVor(0).hatBild());
    EXPECT_TRUE(o.TasteEsc->hatBild());
    EXPECT_TRUE(o.TasteOK->hatBild());
    for (const Bericht& b : panel.berichte) ADD_FAILURE() << b.prozedur << ": " << b.beschreibung;
  }
}

// On a screen with a scale factor above 1 no shipped set fits, whatever the width: the pictures are
// drawn at the screen's device pixels and the control's surface holds device pixels too.
TEST(Init, AtAScaleFactorAboveOneEvenAShippedWidthDrawsItsPicturesAtDevicePixels) {
  for (const double v : {1.25, 1.5, 2.0}) {
    SCOPED_TRACE(v);
    Panel panel({.aufloesung = 1280});
    StandardUmgebung().dienste.pixelVerhaeltnis = v;
    panel.initUndStart();
    EXPECT_TRUE(panel.dateinamen.gefragt.empty());
    EXPECT_TRUE(panel.meldungen.texte.empty());
    EXPECT_TRUE(panel.berichte.empty());
    const QImage& flaeche = Innen::flaeche(panel.s()).bild();
    EXPECT_DOUBLE_EQ(flaeche.devicePixelRatio(), v);
    EXPECT_GE(flaeche.width(), static_cast<int>(std::floor(771 * v + 0.5)));
    const QImage seite = dynamic_cast<const QtBildfeld&>(
                             Innen::oberflaeche(panel.s()).KalenderPic(Int16(100))).bild();
    EXPECT_DOUBLE_EQ(seite.devicePixelRatio(), v);
    EXPECT_TRUE(Innen::oberflaeche(panel.s()).TasteOK->hatBild());
  }
}

// A second Init at another width lays the keys out as a fresh control at that width does, whether
// it goes from a drawn width to a shipped one or back, and a tap finds the same key.
TEST(Init, ASecondInitAtAnotherWidthLaysTheKeysOutAsAFreshControlThere) {
  for (const auto& [erst, dann] : {std::pair{640, 1280}, std::pair{1280, 640}, std::pair{640, 1100}}) {
    SCOPED_TRACE(std::to_string(erst) + " then " + std::to_string(dann));
    Panel panel({.aufloesung = erst});
    panel.initUndStart();
    panel.variablen.werte["parameter<.aufloesung>"] = std::to_string(dann);
    panel.s().setInit(true);
    Panel frisch({.aufloesung = dann});
    frisch.init();
    const TastenRaster& r = Innen::kalender(panel.s()).raster;
    const TastenRaster& f = Innen::kalender(frisch.s()).raster;
    for (int n = 1; n <= 42; ++n) {
      const TastenRechteck a = r.rechteck(n), b = f.rechteck(n);
      EXPECT_EQ(std::tuple(a.x1, a.y1, a.x2, a.y2), std::tuple(b.x1, b.y1, b.x2, b.y2)) << "key " << n;
      const float x = (CSng(b.x1) + CSng(b.x2)) / 2, y = (CSng(b.y1) + CSng(b.y2)) / 2;
      EXPECT_EQ(WelcheTaste(StandardUmgebung(), r, 100, x, y), n);
    }
  }
}

// Outside the range: one report, and the control laid out for the nearest end.
TEST(Init, AWidthOutsideTheRangeIsLaidOutForTheNearestEndWithOneReport) {
  for (const auto& [breite, ende] : {std::pair{320, 640}, std::pair{2560, 1920}}) {
    Panel panel({.aufloesung = breite});
    panel.init();
    ASSERT_EQ(panel.berichte.size(), 1U) << breite;
    EXPECT_EQ(panel.berichte[0].nummer, 380);
    EXPECT_EQ(StandardUmgebung().global.Aufloesung, ende);
    EXPECT_EQ(panel.s().width(), static_cast<int>(std::lround(11565.0 * ende / 1280 / 15)));
  }
}

}  // namespace
}  // namespace pym::test
