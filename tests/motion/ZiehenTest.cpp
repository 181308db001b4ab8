// The drag and the release on the motion members, with the strip in memory.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "Streifenstand.h"

namespace pym::test {
namespace {

using Ziehen = Streifenstand;

TEST_F(Ziehen, OnePixelToTheLeftMovesBy21_9_51_39DependingOnTheZone) {
  const struct {
    double strecke;
    float weg;
  } faelle[] = {{2.001, 21}, {2.0 + 0.4 * 6990 / 7290 + 0.001, 9}, {2.501, 51}, {2.999, 39}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.strecke);
    stelle(f.strecke);
    b.Richtung = -1;
    b.LetztesX = 1000;
    const float vorher = b.HauptPicLinks;
    const float links = b.BeschleunigungUndPosition(985, true);
    EXPECT_NEAR(vorher - b.HauptPicLinks, f.weg, 0.01);
    EXPECT_EQ(b.LetztesX, 985.0F);
    EXPECT_EQ(links, std::floor(b.HauptPicLinks / kTpp) * kTpp);
  }
}

TEST_F(Ziehen, BeyondTheEndPagesTheStripDragsStiffOrNotAtAll) {
  const struct {
    double strecke;
    int richtung;
    float von, nach, weg;  // weg > 0: the strip moves left
  } faelle[] = {
      {5.1, -1, 1000, 985, 4.5F},      // past the newest page: 0.15 × 2
      {5.3, -1, 1000, 985, 0},         // beyond half a lead-in: not at all
      {5.3, 1, 985, 1000, -55.5F},     // back from there: 1.85 × 2
      {-0.1, 1, 985, 1000, -4.5F},     // before the oldest page, mirrored
      {-0.3, 1, 985, 1000, 0},
      {-0.3, -1, 1000, 985, 55.5F},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.strecke);
    stelle(f.strecke);
    b.Richtung = f.richtung;
    b.LetztesX = f.von;
    const float vorher = b.HauptPicLinks;
    b.BeschleunigungUndPosition(f.nach, true);
    EXPECT_NEAR(vorher - b.HauptPicLinks, f.weg, 0.01);
  }
}

TEST_F(Ziehen, ALargePointerStepDoesNotDragPastTheBand) {
  // 80 pixels in one step from a centred end page outwards would move the strip 3120 twips at the
  // page's factor 1.3; it stops half a lead-in past the page.
  const struct {
    double strecke;
    int richtung;
    float von, nach, links;
  } faelle[] = {
      {0.0, 1, 1000, 2200, linksBei(-1500 / kPeriode)},
      {5.0, -1, 2200, 1000, linksBei(5 + 1500 / kPeriode)},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.strecke);
    stelle(f.strecke);
    b.Richtung = f.richtung;
    b.LetztesX = f.von;
    const float links = b.BeschleunigungUndPosition(f.nach, true);
    EXPECT_NEAR(b.HauptPicLinks, f.links, 0.01);
    EXPECT_EQ(links, std::floor(b.HauptPicLinks / kTpp) * kTpp);
  }
}

TEST_F(Ziehen, WithoutAPointerStepNothingChanges) {
  stelle(2.2);
  streifen.links = -17000;  // the strip's Left is what comes back, not recomputed
  b.Richtung = -1;
  b.LetztesX = 500;
  const float hpl = b.HauptPicLinks;
  EXPECT_EQ(b.BeschleunigungUndPosition(500, true), -17000.0F);
  EXPECT_EQ(b.HauptPicLinks, hpl);
  EXPECT_EQ(b.LetztesX, 500.0F);
}

TEST_F(Ziehen, TheFactorAtRestPointsToTheNearestPage) {
  const struct {
    double strecke;
    float faktor;
  } faelle[] = {{2.1, 2.0F - 0.7F},  {2.45, 2.0F - 0.3F},   {2.55, -(2.0F - 0.3F)},
                {2.9, -(2.0F - 0.7F)}, {-0.3, -(2.0F - 0.15F)}, {5.3, 2.0F - 0.15F}};
  for (const auto& f : faelle) {
    stelle(f.strecke);
    b.Richtung = 0;
    EXPECT_EQ(b.BeschleunigungUndPosition(1, false), f.faktor) << f.strecke;
  }
}

TEST_F(Ziehen, TextFieldsSetTheTuningValues) {
  text3.setText("abc");
  EXPECT_EQ(b.VerhaeltnisPixelMaus, 0.0F);
  stelle(2.2);
  b.Richtung = -1;
  b.LetztesX = 1000;
  const float hpl = b.HauptPicLinks;
  b.BeschleunigungUndPosition(900, true);
  EXPECT_NEAR(b.HauptPicLinks, hpl, 0.01);  // the strip stands still while dragging
  text3.setText("2.5 x");
  EXPECT_EQ(b.VerhaeltnisPixelMaus, 2.5F);
  text1.setText("45");
  text2.setText(" 12.5");
  EXPECT_EQ(b.GrenzwertFliessen, 45.0F);
  EXPECT_EQ(b.BeschleunigungLoslassen, 12.5F);
  // A number too large for the member is reported; the member keeps its value.
  text1.setText("1e40");
  EXPECT_EQ(b.GrenzwertFliessen, 45.0F);
  ASSERT_EQ(berichte.size(), 1U);
  EXPECT_EQ(berichte[0].prozedur, "Text1_Change");
  EXPECT_EQ(berichte[0].nummer, 6);
}

TEST_F(Ziehen, PressingDragsFromFivePixels) {
  stelle(2.0);
  const float start = streifen.links;
  b.MausRunter(0, 20000);
  EXPECT_TRUE(b.MausUnten);
  EXPECT_EQ(b.MausRGX, start + 20000);
  b.MausBewegen(0, 20000 - 4 * kTpp);
  EXPECT_FALSE(b.Verschoben);
  b.MausBewegen(0, 20000 + 4 * kTpp);
  EXPECT_FALSE(b.Verschoben);
  EXPECT_EQ(streifen.links, start);
  b.MausBewegen(0, 20000 - 5 * kTpp);
  EXPECT_TRUE(b.Verschoben);
  EXPECT_EQ(b.Richtung.wert(), -1);
  EXPECT_EQ(streifen.links, start);  // the move that starts the direction does not move the strip
  b.MausBewegen(0, 20000 - 6 * kTpp);
  EXPECT_LT(streifen.links, start);
}

TEST_F(Ziehen, AReleaseExactlyAtTheThresholdIsSlow) {
  for (float V : {30.0F, 30.0001F, -30.0F, -30.0001F}) {
    SCOPED_TRACE(V);
    stelle(2.2);
    b.Uebergehen(Geste::Ziehen);
    b.BTime = static_cast<std::int32_t>(zeit.GetTickCount());
    zeit.vergehen(10);
    b.MausRGX = streifen.links + 20000 + V * 10 / 2;
    b.MausRauf(0, 20000);
    EXPECT_EQ(b.Fliessen, V > 30.0F || V < -30.0F);
    ASSERT_TRUE(zeit.bisRuhe(10000));
  }
}

TEST_F(Ziehen, AReleaseInTheSameMillisecondDividesByOne) {
  stelle(2.2);
  b.Uebergehen(Geste::Ziehen);
  b.BTime = static_cast<std::int32_t>(zeit.GetTickCount());
  b.MausRGX = streifen.links + 20000 + 20;  // 20 twips, ratio 2: V = 40 with ZeitDiff 1
  b.MausRauf(0, 20000);
  EXPECT_TRUE(b.Fliessen);
  // Geschwindigkeit = −(54 × 1.3 + 40 × 10), then one tick of free glide at 0.9.
  EXPECT_FLOAT_EQ(b.Geschwindigkeit, -(54.0F * (2.0F - 0.7F) + 400.0F) * 0.9F);
}

TEST_F(Ziehen, TheTimeDifferenceHoldsAcrossTheCounterWrapToo) {
  // The direction begins 8 ms before the counter passes 2^31 (where it reads negative) or 2^32
  // (where it wraps to 0) and the release comes 20 ms later: the same release as anywhere else.
  float erwartet = 0;
  for (std::uint32_t anfang : {1000U, 0x7FFFFFF8U, 0xFFFFFFF8U}) {
    SCOPED_TRACE(anfang);
    stelle(2.2);
    zeit.setTickCount(anfang);
    b.Uebergehen(Geste::Ziehen);
    b.Richtung = -1;
    b.BTime = static_cast<std::int32_t>(zeit.GetTickCount());
    zeit.vergehen(20);
    b.MausRGX = streifen.links + 20000 + 600;  // V = 600 × 2 ÷ 20 = 60
    b.MausRauf(0, 20000);
    EXPECT_TRUE(berichte.empty());
    EXPECT_TRUE(b.Fliessen);
    if (anfang == 1000U) erwartet = b.Geschwindigkeit;
    EXPECT_EQ(b.Geschwindigkeit, erwartet);
    ASSERT_TRUE(zeit.bisRuhe(10000));
    EXPECT_EQ(zentrierteSeite(), 3);
  }
  EXPECT_FLOAT_EQ(erwartet, -(54.0F * (2.0F - 0.7F) + 600.0F) * 0.9F);
}

TEST_F(Ziehen, AReleaseLongAfterTheDirectionChoiceIsSlow) {
  stelle(2.2);
  b.Uebergehen(Geste::Ziehen);
  b.BTime = std::numeric_limits<std::int32_t>::min();
  zeit.vergehen(0x7FFFFFF0);  // the counter reads 2^32 − 16 ms after BTime: 49.7 days later
  b.MausRGX = streifen.links + 20000 + 3000;
  b.MausRauf(0, 20000);
  EXPECT_TRUE(berichte.empty());
  EXPECT_FALSE(b.Fliessen);  // the strip springs to the nearest page
  ASSERT_TRUE(zeit.bisRuhe(10000));
  EXPECT_EQ(zentrierteSeite(), 4);
}

TEST_F(Ziehen, AFaultBeforeTheFirstProgressReportsMausRaufWithAnEmptyTrail) {
  stelle(2.2);
  b.Uebergehen(Geste::Ziehen);
  streifen.fehlt = Streifenmodell::Fehlt::Streifen;  // the release fails before it has recorded how far it got
  b.MausRauf(0, 20000);
  ASSERT_FALSE(berichte.empty());
  EXPECT_EQ(berichte[0].nummer, 91);
  EXPECT_EQ(berichte[0].prozedur, "MausRauf # ");
}

TEST_F(Ziehen, WithoutPageOneTheEdgeIsReported) {
  Streifenmodell ohneSeiten;
  ohneSeiten.fehlt = Streifenmodell::Fehlt::Seiten;
  ohneSeiten.uhr = &zeit;
  Bewegung bewegung2{u, ohneSeiten, tippziel};
  bewegung2.Einrichten({6990, 300, 3000});
  Bewegungseinblick b2{bewegung2};
  b2.Richtung = -1;
  b2.LetztesX = 1000;
  b2.BeschleunigungUndPosition(985, true);
  ASSERT_EQ(berichte.size(), 1U);
  EXPECT_EQ(berichte[0].nummer, 340);
  EXPECT_EQ(berichte[0].prozedur, "BeschleunigungUndPosition");
}

}  // namespace
}  // namespace pym::test
