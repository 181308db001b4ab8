// The language-bound text control: keys follow the language, plain text stays; font class and the
// mirrored alignments.
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "platform/qtgui/QtSchrift.h"
#include "platform/qt/QtKind.h"
#include "support/Fakes.h"
#include "support/Grunddienste.h"

namespace pym {
namespace {

class VWSIndexTest : public ::testing::Test {
 protected:
  // The tests start in English without calling setSprache. Each fixture key has a text in both
  // languages, so a switch shows as a changed caption.
  VWSIndexTest() {
    texte.texte["en"] = {{"@ShiftData.21", "Sun"}, {"@Standard.205", "May"}};
    texte.texte["de"] = {{"@ShiftData.21", "So"}, {"@Standard.205", "Mai"}};
    dienste.texte = &texte;
  }

  // Declared before dienste, which holds a pointer to it, and before wurzel, so it is still there
  // while wurzel deletes any child controls.
  test::SpeicherTexte texte;
  Dienste dienste;
  QWidget wurzel;
};

TEST_F(VWSIndexTest, KeyFollowsTheLanguageAndPlainTextStays) {
  QtVWSIndex schluessel(&wurzel, dienste), schlicht(&wurzel, dienste);
  schluessel.setText("@ShiftData.21");
  schlicht.setText("May");
  EXPECT_EQ(schluessel.angezeigt(), "Sun");
  EXPECT_EQ(schluessel.text(), "@ShiftData.21");
  EXPECT_EQ(schlicht.angezeigt(), "May");
  texte.setSprache("de");
  EXPECT_EQ(schluessel.angezeigt(), "So");
  EXPECT_EQ(schlicht.angezeigt(), "May");
  texte.setSprache("en");
  EXPECT_EQ(schluessel.angezeigt(), "Sun");
}

// The second setText must drop the tie to the key. If it stayed, the switch to German would put
// "Mai" over "Juni 2026".
TEST_F(VWSIndexTest, PlainTextReplacingAKeyNoLongerFollows) {
  QtVWSIndex v(&wurzel, dienste);
  v.setText("@Standard.205");
  v.setText("Juni 2026");
  texte.setSprache("de");
  EXPECT_EQ(v.angezeigt(), "Juni 2026");
}

// A well-formed key without an entry shows an empty caption, not the key itself. The lookalikes
// each break the form in one place: no number, no name, a letter after the digits, the @ not in
// front, nothing after the dot.
TEST_F(VWSIndexTest, MissingKeyShowsNothingAndLookalikesAreText) {
  QtVWSIndex v(&wurzel, dienste);
  v.setText("@ShiftData.99");
  EXPECT_EQ(v.angezeigt(), "");
  for (const char* t : {"@ShiftData", "@.21", "@ShiftData.2x", "a@b.1", "@ShiftData."}) {
    v.setText(t);
    EXPECT_EQ(v.angezeigt(), t);
  }
}

TEST_F(VWSIndexTest, ADestroyedCaptionHearsNoMoreLanguageChanges) {
  auto* v = new QtVWSIndex(&wurzel, dienste);
  v->setText("@ShiftData.21");
  delete v;
  texte.setSprache("de");  // must not reach the deleted object (checked under the sanitizers)
  // A control made afterwards proves that the language really changed and that the store still
  // answers.
  QtVWSIndex neu(&wurzel, dienste);
  neu.setText("@ShiftData.21");
  EXPECT_EQ(neu.angezeigt(), "So");
}

TEST_F(VWSIndexTest, ShowsWhatItResolvedOnScreen) {
  QtVWSIndex v(&wurzel, dienste);
  v.setWidthTwips(1500);
  v.setHeightTwips(450);
  v.setBackColor(kHellblau);
  v.setText("@ShiftData.21");
  // An empty control of the same size and colour serves as reference, so a difference between the
  // two images can only come from the text.
  const QImage leer = [&] {
    QtVWSIndex l(&wurzel, dienste);
    l.setWidthTwips(1500);
    l.setHeightTwips(450);
    l.setBackColor(kHellblau);
    return l.grab().toImage();
  }();
  const QImage bild = v.grab().toImage();
  EXPECT_EQ(QColor(bild.pixel(0, 0)), QColor(128, 128, 255));
  EXPECT_NE(bild, leer);
}

// The control is shown from an image of its look made once: after each change that follows a
// paint it must show what a fresh control set straight to the same state shows.
TEST_F(VWSIndexTest, AfterEachChangeShowsWhatAFreshControlShows) {
  const auto einrichten = [](QtVWSIndex& v) {
    v.setWidthTwips(1500);
    v.setHeightTwips(450);
    v.setText("@ShiftData.21");
  };
  // Each change is a function of the control, so the same step can be applied to the painted
  // control and to the fresh one. The language entry ignores its argument and changes the shared
  // store.
  const std::vector<std::pair<const char*, std::function<void(QtVWSIndex&)>>> aenderungen = {
      {"text", [](QtVWSIndex& v) { v.setText("Mittwoch"); }},
      {"language", [this](QtVWSIndex&) { texte.setSprache("de"); }},
      {"back colour", [](QtVWSIndex& v) { v.setBackColor(kHellblau); }},
      {"alignment", [](QtVWSIndex& v) { v.setAlignment(1); }},
      {"font class", [](QtVWSIndex& v) { v.setFontClass("LSU8"); }},
      {"size", [](QtVWSIndex& v) { v.setWidthTwips(1800); }},
  };
  for (const auto& [was, aendern] : aenderungen) {
    SCOPED_TRACE(was);
    // The language entry leaves German behind, so each round goes back to English before its first
    // control is made.
    texte.setSprache("en");
    QtVWSIndex v(&wurzel, dienste);
    einrichten(v);
    // This grab forces a paint before the change. Without it no older image could be left over to
    // show wrongly.
    const QImage vorher = v.grab().toImage();
    aendern(v);
    QtVWSIndex frisch(&wurzel, dienste);
    einrichten(frisch);
    aendern(frisch);
    const QImage nachher = frisch.grab().toImage();
    // Guards the comparison below, which would also pass if the change had no visible effect on
    // either control.
    EXPECT_NE(nachher, vorher);
    EXPECT_EQ(v.grab().toImage(), nachher);
  }
}

TEST(VWSIndexSchrift, FontClassSetsLucidaAtThatSizeAndKeepsBold) {
  QWidget wurzel;
  QtVWSIndex v(&wurzel, test::kGrunddienste);
  v.setFontSize(18);
  EXPECT_FLOAT_EQ(v.fontSize(), 18.0F);
  v.setFontClass("LSU13");
  EXPECT_EQ(v.fontClass(), "LSU13");
  EXPECT_FLOAT_EQ(v.fontSize(), 13.0F);
  EXPECT_EQ(v.font().family(), vorhandeneSchrift(kPanelSchrift, QFont()));
  EXPECT_TRUE(v.font().bold());
  // In turn: no size, another prefix, a letter after the digit, lower case, size zero, too many
  // digits. ADD_FAILURE is reached only when nothing was thrown.
  for (const char* falsch : {"LSU", "Arial12", "LSU1x", "lsu12", "LSU0", "LSU12345"}) {
    try {
      v.setFontClass(falsch);
      ADD_FAILURE() << falsch;
    } catch (const Laufzeitfehler& e) {
      EXPECT_EQ(e.nummer(), 5) << falsch;
    }
  }
  // A refused class leaves the last valid one in place.
  EXPECT_EQ(v.fontClass(), "LSU13");
}

struct Ausrichtung {
  int wert;
  Qt::LayoutDirection richtung;
  int seite;  // -1 text at the left edge, +1 at the right, 0 centred
};

class VWSIndexAusrichtung : public ::testing::TestWithParam<Ausrichtung> {};

TEST_P(VWSIndexAusrichtung, PlacesTheTextAndTheReadingOrder) {
  QWidget wurzel;
  QtVWSIndex v(&wurzel, test::kGrunddienste);
  v.setWidthTwips(3000);
  v.setHeightTwips(450);
  v.setBackColor(kWeiss);
  v.setText("Mo");
  v.setAlignment(GetParam().wert);
  EXPECT_EQ(v.alignment(), GetParam().wert);
  EXPECT_EQ(v.layoutDirection(), GetParam().richtung);
  const QImage bild = v.grab().toImage();
  // The start values lie outside the image, so the first non-white pixel sets both, and rechts
  // still at -1 means that no text was drawn.
  int links = bild.width(), rechts = -1;
  for (int y = 0; y < bild.height(); ++y)
    for (int x = 0; x < bild.width(); ++x)
      if (QColor(bild.pixel(x, y)) != QColor(Qt::white)) {
        links = std::min(links, x);
        rechts = std::max(rechts, x);
      }
  ASSERT_GE(rechts, 0);
  // Both margins count the blank columns. With 200 columns and text from 2 to 21, the left margin
  // is 2 and the right one 200 - 1 - 21 = 178.
  const int rand_links = links, rand_rechts = bild.width() - 1 - rechts;
  switch (GetParam().seite) {
    case -1: EXPECT_LT(rand_links, 5); break;
    case 1: EXPECT_LT(rand_rechts, 5); break;
    // Centred text may be a few columns off, since the glyphs need not fill their measured width
    // evenly.
    default: EXPECT_NEAR(rand_links, rand_rechts, 3);
  }
}

// Values 3 to 5 repeat 0 to 2 for right-to-left reading with the sides swapped: 0 is left and 3
// right, 1 is right and 4 left, 2 and 5 are centred.
INSTANTIATE_TEST_SUITE_P(
    Forms, VWSIndexAusrichtung,
    ::testing::Values(Ausrichtung{0, Qt::LeftToRight, -1}, Ausrichtung{1, Qt::LeftToRight, 1},
                      Ausrichtung{2, Qt::LeftToRight, 0}, Ausrichtung{3, Qt::RightToLeft, 1},
                      Ausrichtung{4, Qt::RightToLeft, -1}, Ausrichtung{5, Qt::RightToLeft, 0}));

TEST(VWSIndexAusrichtungen, OutsideZeroToFiveIsRefused) {
  QWidget wurzel;
  QtVWSIndex v(&wurzel, test::kGrunddienste);
  v.setAlignment(2);
  EXPECT_THROW(v.setAlignment(6), Laufzeitfehler);
  EXPECT_THROW(v.setAlignment(-1), Laufzeitfehler);
  EXPECT_EQ(v.alignment(), 2);
}

}  // namespace
}  // namespace pym
