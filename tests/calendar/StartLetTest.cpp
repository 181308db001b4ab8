// Opening the calendar: the preselection of the preset shift (by month and year), the page that is
// centred, the pages on the strip and the separator lines between them.
#include <gtest/gtest.h>

#include <QCoreApplication>


#include <filesystem>
#include <memory>
#include <string>

#include "Seitenpixel.h"
#include "calendar/Kalender.h"
#include "motion/Bewegung.h"
#include "support/Bewegungseinblick.h"
#include "support/Panel.h"
#include "support/Spitze.h"

namespace pym::test {
namespace {

// The panel's date is 20 May 2024: pages 1..6 show May back to December 2023.
class StartLetTest : public ::testing::Test {
 protected:
  void SetUp() override { panel = std::make_unique<Panel>(); }
  Kalender& k() { return Innen::kalender(panel->s()); }
  const Oberflaeche& o() { return k().o; }
  int seite() { return k().auswahl().Seite.wert(); }
  int taste() { return k().auswahl().Taste.wert(); }
  bool markiert(int p, int t) {
    const PixelRechteck r = tastePixel(k(), t);
    return o().KalenderPic(100 * p).punkt(r.x1 + 3, r.y1 + 3) == kHellblau;
  }
  int zentrierteSeite() { return panel->mittigeSeite(); }
  bool okAn() { return o().TasteOK->enabled(); }

  std::unique_ptr<Panel> panel;
};

TEST_F(StartLetTest, WithoutAPreset) {
  panel->schicht(0, "100524", "01");
  panel->initUndStart();
  EXPECT_EQ(seite(), 0);
  EXPECT_EQ(taste(), 0);
  EXPECT_EQ(panel->s().DatumStr(), "");
  EXPECT_EQ(zentrierteSeite(), 1);
  EXPECT_TRUE(panel->s().Start());
}

TEST_F(StartLetTest, AnUnknownPresetIsCleared) {
  panel->schicht(0, "100524", "01");
  panel->initUndStart("24051099");
  EXPECT_EQ(seite(), 0);
  EXPECT_EQ(taste(), 0);
  EXPECT_EQ(panel->s().DatumStr(), "");
  EXPECT_EQ(zentrierteSeite(), 1);
}

TEST_F(StartLetTest, AShiftFromThreeMonthsAgo) {
  panel->schicht(0, "140224", "02");
  panel->initUndStart("24021402");
  // February 2024 starts on a Thursday: the 14th is key 18 of page 4.
  EXPECT_EQ(seite(), 4);
  EXPECT_EQ(taste(), 18);
  EXPECT_EQ(zentrierteSeite(), 4);
  EXPECT_TRUE(markiert(4, 18));
  EXPECT_FALSE(markiert(1, 18));
  ASSERT_EQ(k().TagesAnzahl(), 1);
  EXPECT_EQ(o().ZeitInd(1).backColor(), kHellblau);
  EXPECT_EQ(o().DatumInd->text(), "14.02.2024");
  EXPECT_TRUE(okAn());
  panel->s().TasteOK_Click();
  ASSERT_EQ(panel->ergebnisse.size(), 1u);
  EXPECT_EQ(panel->ergebnisse.back(), "24021402");
}

TEST_F(StartLetTest, AFolderPresetTakesTheOldestShiftOfTheFolder) {
  panel->schicht(5, "120524", "01");
  panel->schicht(5, "100424", "03");
  panel->schicht(5, "100424", "01");
  panel->schicht(0, "100424", "02");
  panel->initUndStart("5");
  // April 2024 starts on a Monday: the 10th is key 11 of page 2.
  EXPECT_EQ(seite(), 2);
  EXPECT_EQ(taste(), 11);
  EXPECT_EQ(zentrierteSeite(), 2);
  ASSERT_EQ(k().TagesAnzahl(), 3);
  EXPECT_EQ(o().ZeitInd(1).backColor(), kHellblau);
  EXPECT_EQ(o().ZeitInd(2).backColor(), kHellgrau) << "the archive folder's shift of that day";
  EXPECT_EQ(o().ZeitInd(3).backColor(), kHellblau);
  EXPECT_TRUE(okAn());
}

TEST_F(StartLetTest, TheSameMonthOfAnEarlierYear) {
  // May 2023 and February 2023 share their month numbers with pages 1 and 4, not their years.
  for (const std::string preset : {"23051501", "23021401"}) {
    Panel p;
    p.schicht(0, preset.substr(4, 2) + preset.substr(2, 2) + preset.substr(0, 2), "01");
    p.initUndStart(preset);
    const Kalender& kal = Innen::kalender(p.s());
    EXPECT_EQ(kal.auswahl().Seite, 0) << preset;
    EXPECT_EQ(kal.auswahl().Taste, 0) << preset;
    EXPECT_EQ(p.s().DatumStr(), QString::fromStdString(preset));
    EXPECT_TRUE(p.zentriert(1)) << preset;
    EXPECT_FALSE(kal.o.TasteOK->enabled()) << preset;
    EXPECT_EQ(kal.TagesAnzahl(), 0) << preset;
  }
}

TEST_F(StartLetTest, AMonthNotOnThePages) {
  panel->schicht(0, "150923", "01");
  panel->initUndStart("23091501");
  EXPECT_EQ(seite(), 0);
  EXPECT_EQ(taste(), 0);
  EXPECT_EQ(panel->s().DatumStr(), "23091501");
  EXPECT_EQ(zentrierteSeite(), 1) << "the current month, not the strip's lead-in";
  const Bewegungswerte& b = Bewegungseinblick::werte(Innen::bewegung(panel->s()));
  for (int p = 1; p <= 6; ++p) {
    EXPECT_TRUE(k().monate().Monate[p - 1].Erstellt) << "page " << p;
    EXPECT_FLOAT_EQ(o().KalenderPic(100 * p).leftTwips(),
                    (b.SeitenBreite + b.SeitenAbstand) * static_cast<float>(6 - p) + b.Vorlauf)
        << "page " << p;
  }
}

TEST_F(StartLetTest, ASecondStartSelectsTheNewPreset) {
  panel->schicht(0, "100524", "01");
  panel->schicht(0, "140224", "02");
  panel->initUndStart("24051001");
  panel->start("24021402");
  EXPECT_EQ(seite(), 4);
  EXPECT_EQ(taste(), 18);
  EXPECT_EQ(zentrierteSeite(), 4);
  EXPECT_TRUE(markiert(4, 18));
  // 10 May 2024 is key 13 of page 1; it is no longer the selected day.
  EXPECT_FALSE(markiert(1, 13));
  ASSERT_EQ(k().TagesAnzahl(), 1);
  EXPECT_EQ(o().ZeitInd(1).backColor(), kHellblau);
  EXPECT_EQ(o().DatumInd->text(), "14.02.2024");
  EXPECT_TRUE(okAn());
}

TEST_F(StartLetTest, APresetOfAnImpossibleDateIsNotFoundAndSelectsNoKey) {
  // A file of 31 April is no shift, so a preset naming it finds nothing: the current month is centred.
  panel->schicht(0, "100524", "01");
  panel->schicht(0, "310424", "01");
  panel->initUndStart("24051001");
  panel->s().setDatumStr("24043101");
  panel->s().setStart(true);
  EXPECT_EQ(seite(), 0);
  EXPECT_EQ(taste(), 0);
  EXPECT_EQ(zentrierteSeite(), 1);
  EXPECT_FALSE(markiert(1, 13));
  EXPECT_EQ(k().TagesAnzahl(), 0);
  EXPECT_FALSE(okAn());
}

TEST_F(StartLetTest, APresetNotFoundAlsoEmptiesTheFolder) {
  panel->schicht(3, "100524", "01");
  panel->initUndStart();
  panel->tippen(panel->tastenMitte(1, 13));
  panel->tippen(panel->schichtMitte(1));
  ASSERT_EQ(panel->s().ErgebnisOrdner(), "3");
  std::filesystem::remove(panel->wurzel / "ZelvoPYM" / "Shift.3" / "HX7S100524_01.CSV");
  panel->s().setStart(true);
  EXPECT_EQ(panel->s().DatumStr(), "24051001") << "the table was not read again";
  panel->init();
  EXPECT_EQ(panel->s().ErgebnisOrdner(), "") << "Init";
  panel->s().setStart(true);
  EXPECT_EQ(panel->s().DatumStr(), "");
  EXPECT_EQ(seite(), 0);
  EXPECT_FALSE(okAn());
}

TEST_F(StartLetTest, FalseOnlyStores) {
  panel->init();
  panel->s().setStart(false);
  EXPECT_FALSE(panel->s().Start());
  EXPECT_FALSE(o().KalenderPic.existiert(100));
}

TEST_F(StartLetTest, SeparatorLinesLieInTheGapsBetweenThePages) {
  panel->initUndStart();
  const Bildfeld& streifen = *o().HauptPic;
  const float px = StandardUmgebung().dienste.twipsProPixelX;
  const int y = static_cast<int>(streifen.heightTwips() / StandardUmgebung().dienste.twipsProPixelY) / 2;
  for (int p = 1; p <= 5; ++p) {
    const Bildfeld& links = o().KalenderPic(100 * (p + 1));
    const Bildfeld& rechts = o().KalenderPic(100 * p);
    const float mitte = (links.leftTwips() + links.widthTwips() + rechts.leftTwips()) / 2;
    const int x = static_cast<int>(std::lround(mitte / px));
    EXPECT_EQ(streifen.punkt(x, y), kTrennlinie) << "gap left of page " << p;
    EXPECT_EQ(streifen.punkt(x, 0), kTrennlinie) << "gap left of page " << p;
    EXPECT_NE(streifen.punkt(x + 3, y), kTrennlinie) << "gap left of page " << p;
  }
}

// Each Init loads the pictures and builds the pages anew, each Start draws them and the separator
// lines again; the strip keeps those lines as the few rectangles it paints without an image. A
// thousand openings, either way, must neither grow that list into the strip's full-size image nor
// the process by more than noise: pictures and pages of the same sizes come and go each time, and
// where the old ones outlive the new ones the heap spreads.
class TausendOeffnungen : public StartLetTest, public ::testing::WithParamInterface<bool> {};

TEST_P(TausendOeffnungen, KeepTheProcessMemoryFlat) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the address sanitizer holds freed memory back, so the peak only grows";
#endif
  const bool mitInit = GetParam();
  panel->schicht(1, "200524", "01");
  // Each opening comes from an event handler of the host, so what it posts (a page shown again,
  // an unloaded page's deletion) is delivered before the next. The stand-in for the host's name
  // service records every name asked for: that record is the test's, so it is cleared.
  const auto oeffnen = [&] {
    panel->dateinamen.gefragt.clear();
    if (mitInit)
      panel->initUndStart();
    else
      panel->start();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  };
  panel->initUndStart();
  QCoreApplication::processEvents();
  panel->s().grab();
  const long nachDemErsten = spitzeKiB();
  for (int i = 2; i <= 1000; ++i) oeffnen();
  panel->s().grab();
  EXPECT_LE(spitzeKiB() - nachDemErsten, 1024);
  EXPECT_TRUE(panel->berichte.empty());
}

INSTANTIATE_TEST_SUITE_P(StartLetTest, TausendOeffnungen, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "InitAndStart" : "Start"; });

}  // namespace
}  // namespace pym::test
