#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calendar/Kalender.h"
#include "global/MGlobal.h"
#include "global/Panelprofil.h"
#include "motion/Bewegung.h"
#include "support/Bewegungseinblick.h"
#include "support/Panel.h"

namespace pym::test {
namespace {

struct Aufloesungsfall {
  int aufloesung;
  float breite, hoehe;  // the control in twips before the platform rounds
  float strip;
  int oben, tBreite, tHoehe, rahmen;
  int normal, schicht;
};

class InitBeiAufloesung : public ::testing::TestWithParam<Aufloesungsfall> {};

TEST_P(InitBeiAufloesung, LaysTheControlOutForThePanel) {
  const Aufloesungsfall f = GetParam();
  Panel panel({.aufloesung = f.aufloesung});
  panel.init();
  const auto& s = panel.s();
  const QtBildfeld& flaeche = Innen::flaeche(s);
  EXPECT_FLOAT_EQ(flaeche.widthTwips(), f.breite);
  EXPECT_FLOAT_EQ(flaeche.heightTwips(), f.hoehe);
  // The control is as large as its surface, in pixels, and says so to layouts.
  const QSize pixel(static_cast<int>(std::lround(f.breite / 15)),
                    static_cast<int>(std::lround(f.hoehe / 15)));
  EXPECT_EQ(s.size(), pixel);
  EXPECT_EQ(s.sizeHint(), pixel);
  EXPECT_EQ(s.minimumSizeHint(), pixel);
  EXPECT_EQ(s.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
  EXPECT_EQ(s.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
  const Oberflaeche& o = Innen::oberflaeche(s);
  EXPECT_FLOAT_EQ(o.HauptPic->widthTwips(), f.strip);
  const TastenRaster& r = Innen::kalender(s).raster;
  EXPECT_EQ(r.TastenOben, f.oben);
  EXPECT_EQ(r.TastenBreite, f.tBreite);
  EXPECT_EQ(r.TastenHoehe, f.tHoehe);
  EXPECT_EQ(r.TastenAbstand, f.aufloesung == 1024 ? 30 : 45);
  // All six weeks of seven days lie on the page.
  const Bildfeld& seite = o.KalenderPic(0);
  EXPECT_LE(7 * r.TastenBreite.wert() + 6 * r.TastenAbstand.wert(), seite.widthTwips());
  EXPECT_LE(r.TastenOben.wert() + 6 * r.TastenHoehe.wert() + 5 * r.TastenAbstand.wert(),
            seite.heightTwips());
  EXPECT_EQ(r.RahmenBreite, f.rahmen);
  EXPECT_EQ(r.SchriftNormal, f.normal);
  EXPECT_EQ(r.SchriftSchicht, f.schicht);
  // Every picture is named for the resolution, and each one that comes with the control loads.
  const std::string r_ = std::to_string(f.aufloesung);
  EXPECT_EQ(panel.dateinamen.gefragt,
            (std::vector<std::string>{"Standard\\Left_" + r_ + ".gif", "Standard\\Right_" + r_ + ".gif",
                                      "Standard\\ESC_Small_" + r_ + ".gif",
                                      "Standard\\OK_Small_" + r_ + ".gif"}));
  EXPECT_TRUE(panel.meldungen.texte.empty());
  EXPECT_TRUE(o.TasteZurueck(0).hatBild());
  EXPECT_TRUE(o.TasteOK->hatBild());
  for (const Bericht& b : panel.berichte) ADD_FAILURE() << b.prozedur << ": " << b.beschreibung;
}

TEST_P(InitBeiAufloesung, TheNineShiftEntriesAreScaledAlikeAndHiddenUntilADayIsListed) {
  // Each entry is its design rectangle (left 7290, top 1245 + 525 per entry above it, 4170 x 525;
  // 2625 wide on the small panel) times the panel's factors, cut down to whole pixels.
  const Aufloesungsfall f = GetParam();
  Panel panel({.aufloesung = f.aufloesung});
  panel.schicht(0, "130524", "01");
  panel.init();
  const Oberflaeche& o = Innen::oberflaeche(panel.s());
  for (int i = 1; i <= 9; ++i) EXPECT_FALSE(o.ZeitInd(i).visible()) << "shown after Init alone: " << i;
  panel.start();
  const float kx = f.breite / 11565, ky = f.hoehe / 7425;
  auto ungefaehr = [](float ist, float design) {
    return ist <= design + 0.01F && ist > design - 15.0F;
  };
  for (int i = 1; i <= 9; ++i) {
    SCOPED_TRACE("ZeitInd(" + std::to_string(i) + ")");
    const VWSIndex& z = o.ZeitInd(i);
    EXPECT_PRED2(ungefaehr, z.leftTwips(), 7290 * kx);
    EXPECT_PRED2(ungefaehr, z.topTwips(), (1245.0F + 525.0F * static_cast<float>(i - 1)) * ky);
    EXPECT_PRED2(ungefaehr, z.heightTwips(), 525 * ky);
    if (f.aufloesung == 800) {
      EXPECT_FLOAT_EQ(z.widthTwips(), 2625);
    } else {
      EXPECT_PRED2(ungefaehr, z.widthTwips(), 4170 * kx);
    }
    EXPECT_FALSE(z.visible()) << "shown before a day is listed";
  }
  panel.tippen(panel.tastenMitte(1, 16));  // 13 May: one shift
  EXPECT_TRUE(o.ZeitInd(1).visible());
  for (int i = 2; i <= 9; ++i) EXPECT_FALSE(o.ZeitInd(i).visible()) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Panels, InitBeiAufloesung,
    ::testing::Values(Aufloesungsfall{800, 7228.125F, 4350.5859375F, 30900, 660, 585, 540, 1, 9, 12},
                      Aufloesungsfall{1024, 9252, 5568.75F, 49440, 855, 765, 720, 2, 12, 15},
                      Aufloesungsfall{1280, 11565, 7425, 49440, 1140, 960, 960, 2, 16, 20}),
    [](const auto& info) { return std::to_string(info.param.aufloesung); });

TEST(Init, OnTheDesignPanelNothingMovesAndTheCaptionIsCentredBetweenTheKeys) {
  Panel panel;
  panel.init();
  const Oberflaeche& o = Innen::oberflaeche(panel.s());
  EXPECT_FLOAT_EQ(o.TasteZurueck(0).leftTwips(), 0);
  EXPECT_FLOAT_EQ(o.TasteVor(0).leftTwips(), 5550);
  EXPECT_FLOAT_EQ(o.TextMonat(0).widthTwips(), 4005);
  EXPECT_FLOAT_EQ(o.TextMonat(0).leftTwips(), 1492.5F);
  EXPECT_FLOAT_EQ(o.KalenderPic(0).widthTwips(), 6990);
  EXPECT_EQ(o.TextMonat(0).fontClass(), "LSU18");
  EXPECT_EQ(o.WoTage(3).fontClass(), "LSU12");
  EXPECT_FALSE(o.KalenderPic(0).visible());
  EXPECT_FALSE(o.TasteOK->enabled());
}

// On the design panel nothing is scaled, whatever the screen's twips per pixel: the page keeps its
// 6990 twips, so the grid must keep the design values that fill it exactly.
TEST(Init, OnTheDesignPanelTheGridKeepsItsDesignValuesOnAnyScreen) {
  for (const float tpp : {12.0F, 10.0F}) {
    SCOPED_TRACE(tpp);
    Panel panel;
    StandardUmgebung().dienste.twipsProPixelX = tpp;
    StandardUmgebung().dienste.twipsProPixelY = tpp;
    panel.init();
    const TastenRaster& r = Innen::kalender(panel.s()).raster;
    EXPECT_EQ(r.TastenOben, 1140);
    EXPECT_EQ(r.TastenBreite, 960);
    EXPECT_EQ(r.TastenHoehe, 960);
    EXPECT_EQ(r.TastenAbstand, 45);
    EXPECT_FLOAT_EQ(Innen::oberflaeche(panel.s()).KalenderPic(0).widthTwips(), 6990);
  }
}

TEST(Init, ASecondRunPlacesFromTheDesignValues) {
  Panel panel({.aufloesung = 800});
  panel.init();
  const Oberflaeche& o = Innen::oberflaeche(panel.s());
  const float seite = o.KalenderPic(0).widthTwips();
  const float zeile = o.ZeitInd(4).topTwips();
  const std::string schrift = o.ZeitInd(4).fontClass();
  const float caption = o.TextMonat(0).leftTwips();
  EXPECT_FLOAT_EQ(seite, 4365);
  panel.s().setInit(true);
  EXPECT_FLOAT_EQ(o.KalenderPic(0).widthTwips(), seite);
  EXPECT_FLOAT_EQ(o.ZeitInd(4).topTwips(), zeile);
  EXPECT_FLOAT_EQ(o.ZeitInd(4).widthTwips(), 2625);
  EXPECT_EQ(o.ZeitInd(4).fontClass(), schrift);
  EXPECT_FLOAT_EQ(o.TextMonat(0).leftTwips(), caption);
}

// A second Init without Start: the strip keeps its place, on every panel width; the pages of the
// earlier opening go, as a fresh control after Init has none.
class ZweitesInitBeiAufloesung : public ::testing::TestWithParam<int> {};

TEST_P(ZweitesInitBeiAufloesung, KeepsTheStripWhereItWasAndNoPage) {
  Panel panel({.aufloesung = GetParam()});
  panel.initUndStart();
  Innen::oberflaeche(panel.s()).TasteZurueck(100).Click();
  Innen::oberflaeche(panel.s()).TasteZurueck(200).Click();
  ASSERT_TRUE(panel.zentriert(3));
  const float links = Innen::oberflaeche(panel.s()).HauptPic->leftTwips();
  panel.s().setInit(true);
  EXPECT_FLOAT_EQ(Innen::oberflaeche(panel.s()).HauptPic->leftTwips(), links);
  for (int s = 1; s <= 6; ++s) EXPECT_FALSE(Innen::oberflaeche(panel.s()).KalenderPic.existiert(100 * s));
  EXPECT_TRUE(panel.berichte.empty());
}

// The date turns into a new month between two Inits: nothing of the earlier opening can be tapped
// into the new month's dates, no caption stands over another month's grid, no day stays listed.
TEST(Init, AfterTheMonthTurnsNothingOfTheEarlierOpeningRemains) {
  for (const bool wert : {true, false}) {
    SCOPED_TRACE(wert);
    Panel panel({.heute = Datum{2024, 5, 31}});
    panel.schicht(0, "040524", "01");
    panel.schicht(0, "010624", "01");
    panel.schicht(0, "010624", "02");
    panel.initUndStart("24050401");
    const Oberflaeche& o = Innen::oberflaeche(panel.s());
    ASSERT_EQ(o.DatumInd->text(), "04.05.2024");
    ASSERT_FALSE(o.TextMonat(100).text().empty());
    const QPoint vierter = panel.tastenMitte(1, 7);
    panel.zeit.setHeute({2024, 6, 1});
    panel.s().setInit(wert);
    for (int s = 1; s <= 6; ++s) EXPECT_FALSE(o.KalenderPic.existiert(100 * s));
    EXPECT_EQ(o.DatumInd->text(), "");
    EXPECT_FALSE(o.ZeitInd(1).visible());
    EXPECT_FALSE(o.TasteOK->enabled());
    EXPECT_EQ(Innen::kalender(panel.s()).auswahl().Seite, 0);
    // A tap where the 4th of May was selects nothing.
    panel.tippen(vierter);
    EXPECT_EQ(o.DatumInd->text(), "");
    panel.s().TasteOK_Click();
    EXPECT_TRUE(panel.ergebnisse.empty());
    // Opened again, June is page 1; Init false leaves its captions empty, as a fresh control's.
    panel.start();
    EXPECT_EQ(Innen::kalender(panel.s()).monate().Monate[0].Monat, 6);
    for (int s = 1; s <= 6; ++s)
      EXPECT_EQ(o.TextMonat(100 * s).text().empty(), !wert) << "page " << s;
  }
}

// At another panel width the strip's place belongs to other pages: it starts as a created
// control's, and the pages are built for the new width.
TEST(Init, AtAnotherWidthThePagesAreRebuiltForIt) {
  Panel panel;
  panel.initUndStart();
  const Oberflaeche& o = Innen::oberflaeche(panel.s());
  Innen::oberflaeche(panel.s()).TasteZurueck(100).Click();
  const float seite1280 = o.KalenderPic(100).widthTwips();
  panel.variablen.werte["parameter<.aufloesung>"] = "800";
  panel.s().setInit(true);
  EXPECT_EQ(o.HauptPic->leftTwips(), 0.0F);
  panel.s().setStart(true);
  EXPECT_FLOAT_EQ(o.KalenderPic(100).widthTwips(), o.KalenderPic(0).widthTwips());
  EXPECT_LT(o.KalenderPic(100).widthTwips(), seite1280);
  EXPECT_TRUE(panel.zentriert(1));
}

// Each Init gives the calendar and motion the one strip geometry of its width's profile: motion
// moves the strip by the values by which Start places the pages, after a change of width too.
TEST(Init, TheCalendarAndMotionGetTheStripGeometryOfEachInitsWidth) {
  Panel panel;
  const Oberflaeche& o = Innen::oberflaeche(panel.s());
  const Bewegung& b = Innen::bewegung(panel.s());
  for (const int breite : {1280, 800, 1366, 1024}) {
    SCOPED_TRACE(breite);
    panel.variablen.werte["parameter<.aufloesung>"] = std::to_string(breite);
    panel.initUndStart();
    const StreifenGeometrie g =
        Profil(breite, StandardUmgebung().dienste.twipsProPixelX, StandardUmgebung().dienste.twipsProPixelY).streifen;
    EXPECT_EQ(b.Geometrie().SeitenBreite, g.SeitenBreite);
    EXPECT_EQ(b.Geometrie().SeitenAbstand, g.SeitenAbstand);
    EXPECT_EQ(b.Geometrie().Vorlauf, g.Vorlauf);
    EXPECT_FLOAT_EQ(o.HauptPic->widthTwips(), 6 * g.SeitenBreite + 5 * g.SeitenAbstand + 2 * g.Vorlauf);
    for (int s = 1; s <= 6; ++s)
      EXPECT_FLOAT_EQ(o.KalenderPic(100 * s).leftTwips(),
                      (g.SeitenBreite + g.SeitenAbstand) * static_cast<float>(6 - s) + g.Vorlauf);
  }
  EXPECT_TRUE(panel.berichte.empty());
}

TEST_P(ZweitesInitBeiAufloesung, StopsAGlideWhereItIsAndAtRest) {
  Panel panel({.aufloesung = GetParam()});
  panel.initUndStart();
  const QPoint mitte = panel.tastenMitte(1, 10);
  panel.druecken(mitte);
  for (int dx = 10; dx <= 150; dx += 10) panel.bewegen(mitte + QPoint(dx, 0));
  panel.loslassen(mitte + QPoint(150, 0));
  panel.warten(40);
  ASSERT_TRUE(Innen::oberflaeche(panel.s()).TimerBewegung->enabled());
  const float links = Innen::oberflaeche(panel.s()).HauptPic->leftTwips();
  panel.s().setInit(true);
  const Bewegungswerte& b = Bewegungseinblick::werte(Innen::bewegung(panel.s()));
  EXPECT_FALSE(Innen::oberflaeche(panel.s()).TimerBewegung->enabled());
  EXPECT_FALSE(b.Fliessen);
  EXPECT_FALSE(b.Verschoben);
  EXPECT_EQ(b.Richtung, 0);
  EXPECT_EQ(b.Wendungen, 0);
  // The tick's values start as a created control's.
  EXPECT_EQ(b.LetzterPlatz, 0);
  EXPECT_FALSE(b.PlatzGewechselt);
  EXPECT_EQ(b.Geschwindigkeit, 0.0F);
  panel.warten(500);
  EXPECT_FLOAT_EQ(Innen::oberflaeche(panel.s()).HauptPic->leftTwips(), links);
  // The next opening centres the current month as usual.
  panel.s().setStart(true);
  EXPECT_TRUE(panel.zentriert(1));
  EXPECT_TRUE(panel.berichte.empty());
}

INSTANTIATE_TEST_SUITE_P(Panels, ZweitesInitBeiAufloesung, ::testing::Values(800, 1024, 1280));

TEST(Init, FalseRunsTheSameSequenceAndReadsBackFalse) {
  Panel panel;
  panel.schicht(3, "130524", "01");
  panel.s().setMaschinenBezeichnung("X7");
  panel.s().setArchivAppendix("S");
  panel.s().setInit(false);
  EXPECT_FALSE(panel.s().Init());
  EXPECT_FALSE(panel.s().Start());
  EXPECT_EQ(Innen::kalender(panel.s()).schichten().SchichtAnzahl, 1);
  EXPECT_FLOAT_EQ(Innen::flaeche(panel.s()).widthTwips(), 11565);
}

TEST(Init, AMissingKeyPictureShowsTheMessageOnceAndLeavesTheKeyWithout) {
  Panel panel;
  panel.dateinamen.wurzel = (panel.wurzel / "nirgends").string();
  panel.init();
  const std::string erwartet =
      "Picture '" + (panel.wurzel / "nirgends").string() + "/Standard/Left_1280.gif' can not be loaded !";
  ASSERT_EQ(panel.meldungen.texte.size(), 4u);
  EXPECT_EQ(panel.meldungen.texte[0], erwartet);
  const Oberflaeche& o = Innen::oberflaeche(panel.s());
  EXPECT_FALSE(o.TasteZurueck(0).hatBild());
  EXPECT_TRUE(o.TasteZurueck(0).bildAktiv());
  // Key pictures are not reported; the bitmaps beside the program still loaded.
  EXPECT_TRUE(panel.berichte.empty());
}

TEST(Init, MissingBitmapsAreReportedUnderInitLetAndTheSequenceGoesOn) {
  Panel panel;
  StandardUmgebung().dienste.programmOrdner = (panel.wurzel / "leer").string();
  panel.schicht(1, "130524", "01");
  panel.init();
  ASSERT_EQ(panel.berichte.size(), 2u);
  EXPECT_EQ(panel.berichte[0].prozedur, "InitLet");
  EXPECT_EQ(panel.berichte[0].nummer, 53);
  EXPECT_TRUE(panel.berichte[0].erster);
  EXPECT_FALSE(panel.berichte[1].erster);
  EXPECT_EQ(Innen::kalender(panel.s()).schichten().SchichtAnzahl, 1);
}

}  // namespace
}  // namespace pym::test
