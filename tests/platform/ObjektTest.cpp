// Place, size, visibility and container of the child objects, and control arrays built from them.
#include <gtest/gtest.h>

#include <QImage>
#include <QLineEdit>
#include <QTest>

#include "platform/Steuerelementfeld.h"
#include "platform/qtgui/QtBild.h"
#include "platform/qt/QtBildfeld.h"
#include "platform/qt/QtKind.h"
#include "platform/qt/QtTextfeld.h"
#include "support/TwipsUndPixel.h"
#include "support/Grunddienste.h"

namespace pym {
namespace {

// Returns the number of the runtime error that f raises, or 0 if it raises none; other exceptions
// pass through.
int fehlerNummer(const std::function<void()>& f) {
  try {
    f();
  } catch (const Laufzeitfehler& e) {
    return e.nummer();
  }
  return 0;
}

TEST(Objekt, KeepsTwipsAsSetAndPlacesTheWidgetOnTheNearestPixel) {
  QWidget eltern;
  QtVWSIndex v(&eltern, test::kGrunddienste);
  v.setLeftTwips(1492.5F);
  v.setTopTwips(22.4F);
  v.setWidthTwips(4005);
  v.setHeightTwips(652.6F);
  EXPECT_FLOAT_EQ(v.leftTwips(), 1492.5F);
  EXPECT_FLOAT_EQ(v.topTwips(), 22.4F);
  EXPECT_FLOAT_EQ(v.widthTwips(), 4005.0F);
  EXPECT_FLOAT_EQ(v.heightTwips(), 652.6F);
  // At 15 twips per pixel, 1492.5 is 99.5 and goes up to 100, 22.4 is 1.49 and becomes 1, 4005 is
  // exactly 267, and 652.6 is 43.5 and a little, so 44. The getters above still return the
  // unrounded twips.
  EXPECT_EQ(v.geometry(), QRect(100, 1, 267, 44));
}

TEST(Objekt, TwipsAndTheWidgetsOwnPixelsAreBothReadOnTheSameObject) {
  QWidget eltern;
  QtBildfeld bild(&eltern, test::kGrunddienste);
  QtTaste taste(&eltern, test::kGrunddienste);
  {
    // The assertions sit in a shared helper, so the trace names the kind of object that failed.
    SCOPED_TRACE("PictureBox");
    test::TwipsUndPixelPruefen(bild);
  }
  {
    SCOPED_TRACE("Key");
    test::TwipsUndPixelPruefen(taste);
  }
}

TEST(Objekt, PixelPlacementFollowsTheScreensTwipsPerPixel) {
  Dienste d;
  d.twipsProPixelX = 12;
  d.twipsProPixelY = 10;
  QWidget eltern;
  QtTaste t(&eltern, d);
  t.setLeftTwips(120);
  t.setTopTwips(100);
  t.setWidthTwips(960);
  t.setHeightTwips(960);
  // The axes are converted separately: 960 twips are 80 pixels across at 12 per pixel but 96 down
  // at 10.
  EXPECT_EQ(t.geometry(), QRect(10, 10, 80, 96));
}

TEST(Objekt, TypeNamesOfTheKinds) {
  const Dienste d;
  QWidget eltern;
  EXPECT_EQ(QtBildfeld(&eltern, d).typName(), "PictureBox");
  EXPECT_EQ(QtVWSIndex(&eltern, d).typName(), "VWSIndex");
  EXPECT_EQ(QtTaste(&eltern, d).typName(), "Key");
  EXPECT_EQ(QtTextfeld(&eltern, d).typName(), "TextBox");
  EXPECT_EQ(QtBeschriftung(&eltern, d).typName(), "Label");
}

TEST(Objekt, VisibleIsTheObjectsOwnSwitch) {
  QWidget eltern;  // never shown
  QtTaste t(&eltern, test::kGrunddienste);
  // Qt's isVisible would be false here because the parent is not shown; visible() reports the
  // object's own setting regardless.
  EXPECT_TRUE(t.visible());
  t.setVisible(false);
  EXPECT_FALSE(t.visible());
  t.setVisible(true);
  EXPECT_TRUE(t.visible());
  eltern.show();
  EXPECT_TRUE(t.isVisible());
  t.hide();  // Qt's own switch is the same one
  EXPECT_FALSE(t.visible());
}

TEST(Objekt, NewContainerKeepsLeftTopAndVisibility) {
  QWidget wurzel;
  QtBildfeld alt(&wurzel, test::kGrunddienste), neu(&wurzel, test::kGrunddienste);
  neu.setLeftTwips(3000);
  QtVWSIndex sichtbar(&alt, test::kGrunddienste), versteckt(&alt, test::kGrunddienste);
  sichtbar.setLeftTwips(150);
  sichtbar.setTopTwips(300);
  sichtbar.setWidthTwips(600);
  sichtbar.setHeightTwips(300);
  versteckt.setVisible(false);
  wurzel.show();
  // Qt hides a widget when its parent changes, so a visible object has to be shown again after the
  // move, while one that was switched off must stay hidden.
  sichtbar.setContainer(neu);
  versteckt.setContainer(neu);
  EXPECT_EQ(sichtbar.parentWidget(), &neu);
  EXPECT_FLOAT_EQ(sichtbar.leftTwips(), 150.0F);
  EXPECT_FLOAT_EQ(sichtbar.topTwips(), 300.0F);
  // The position is relative to the container, so the new box standing at 3000 twips does not
  // alter it: 150 and 300 twips remain pixel 10, 20.
  EXPECT_EQ(sichtbar.geometry(), QRect(10, 20, 40, 20));
  EXPECT_TRUE(sichtbar.isVisible());
  EXPECT_FALSE(versteckt.visible());
  EXPECT_FALSE(versteckt.isVisible());
}

TEST(Objekt, PropertiesAKindLacksRaise438) {
  QWidget eltern;
  QtBildfeld b(&eltern, test::kGrunddienste);
  QtTaste t(&eltern, test::kGrunddienste);
  EXPECT_EQ(fehlerNummer([&] { b.setFontClass("LSU12"); }), 438);
  EXPECT_EQ(fehlerNummer([&] { (void)t.alignment(); }), 438);
  // Keys do have a font: placement scales it like any other object's.
  EXPECT_FLOAT_EQ(t.fontSize(), 8.25F);
  t.setFontSize(9);
  EXPECT_FLOAT_EQ(t.fontSize(), 9.0F);
}

// Holds a template picture box as element 0 of a control array, given its own colours, font,
// picture and drawing so that a copy can be recognised property by property.
class SteuerelementfeldTest : public ::testing::Test {
 protected:
  SteuerelementfeldTest() : strip(&wurzel, dienste), vorlage(&strip, dienste) {
    vorlage.setLeftTwips(45);
    vorlage.setTopTwips(45);
    vorlage.setWidthTwips(600);
    vorlage.setHeightTwips(450);
    vorlage.setBackColor(kHellgrau);
    vorlage.setForeColor(kGrau);
    vorlage.setFontBold(true);
    vorlage.setFontSize(18);
    QImage bild(5, 5, QImage::Format_RGB32);
    bild.fill(Qt::white);
    vorlage.setPicture(std::make_shared<QtBild>(bild));
    vorlage.fillRect(150, 150, 150, 150, 0x0000FF);
    vorlage.setVisible(false);
    wurzel.show();
    // The array takes an existing box as element 0 here, whereas Load creates the further ones.
    feld.entwurf(0, vorlage);
  }
  Dienste dienste;
  QWidget wurzel;
  QtBildfeld strip;
  QtBildfeld vorlage;
  // Declared last and so destroyed first, while the services and widgets it works with still
  // exist.
  Steuerelementfeld<Bildfeld> feld;
};

TEST_F(SteuerelementfeldTest, NewElementCopiesTheLowestElementAndIsHidden) {
  // Load returns the general type; the cast throws if the new element is not the same Qt kind as
  // the template.
  auto& neu = dynamic_cast<QtBildfeld&>(feld.Load(100));
  EXPECT_EQ(&feld(100), &neu);
  EXPECT_EQ(neu.parentWidget(), &strip);
  EXPECT_FLOAT_EQ(neu.leftTwips(), 45.0F);
  EXPECT_FLOAT_EQ(neu.widthTwips(), 600.0F);
  EXPECT_EQ(neu.backColor(), kHellgrau);
  EXPECT_EQ(neu.foreColor(), kGrau);
  EXPECT_FLOAT_EQ(neu.fontSize(), 18.0F);
  EXPECT_TRUE(neu.font().bold());
  // Pixel 4, 4 lies inside the 5 by 5 white picture and pixel 10, 10 outside it, so the two checks
  // tell the picture from the drawing made at 150 twips.
  EXPECT_EQ(neu.punkt(4, 4), kWeiss);        // the picture
  EXPECT_EQ(neu.punkt(10, 10), 0x0000FFU);   // and what was drawn
  EXPECT_FALSE(neu.visible());
  // Its own image: drawing on the copy leaves the template alone.
  neu.fillRect(0, 0, 0, 0, kSchwarz);
  EXPECT_EQ(vorlage.punkt(0, 0), kWeiss);
  // A later copy still comes from element 0.
  vorlage.setForeColor(kWeiss);
  // Element 100 still has the grey text colour it was loaded with, so white can have come from
  // element 0 alone.
  EXPECT_EQ(feld.Load(200).foreColor(), kWeiss);
}

TEST_F(SteuerelementfeldTest, NewElementIsPlacedAtTheTwipsPerPixelOfItsOriginalsServices) {
  // Changed after the template was built, so the new element must use the values in force when it
  // is loaded: 45 / 9 is 5, 600 / 9 is 66.7 and becomes 67, 450 / 9 is 50.
  dienste.twipsProPixelX = 9;
  dienste.twipsProPixelY = 9;
  auto& neu = dynamic_cast<QtBildfeld&>(feld.Load(100));
  EXPECT_EQ(neu.geometry(), QRect(5, 5, 67, 50));
}

TEST_F(SteuerelementfeldTest, LoadingAnExistingIndexRaises360AndAMissingOne340) {
  feld.Load(100);
  EXPECT_EQ(fehlerNummer([&] { feld.Load(100); }), 360);
  // Index 0 counts as taken although it came from entwurf and not from Load.
  EXPECT_EQ(fehlerNummer([&] { feld.Load(0); }), 360);
  EXPECT_EQ(fehlerNummer([&] { feld(300); }), 340);
}

TEST(SteuerelementfeldKopien, KeysAndCaptionsCopyTheirState) {
  QWidget wurzel;
  QtTaste taste(&wurzel, test::kGrunddienste);
  taste.setWidthTwips(1440);
  taste.setHeightTwips(660);
  QImage bild(4, 4, QImage::Format_RGB32);
  bild.fill(Qt::red);
  taste.setPicture(std::make_shared<QtBild>(bild));
  taste.setBildAktiv(true);
  taste.setEnabled(false);
  Steuerelementfeld<Taste> tasten;
  tasten.entwurf(0, taste);
  Taste& t = tasten.Load(600);
  EXPECT_TRUE(t.hatBild());
  EXPECT_TRUE(t.bildAktiv());
  EXPECT_FALSE(t.enabled());
  EXPECT_FLOAT_EQ(t.widthTwips(), 1440.0F);
  // The original was not switched off, so being hidden comes from loading and is not copied.
  EXPECT_FALSE(t.visible());
  EXPECT_EQ(t.typName(), "Key");

  QtVWSIndex text(&wurzel, test::kGrunddienste);
  text.setText("Mai");
  text.setFontClass("LSU13");
  text.setAlignment(5);
  text.setBackColor(kHellblau);
  Steuerelementfeld<VWSIndex> texte;
  texte.entwurf(0, text);
  VWSIndex& v = texte.Load(100);
  EXPECT_EQ(v.angezeigt(), "Mai");
  EXPECT_EQ(v.fontClass(), "LSU13");
  // The test sets no size itself; 13 follows from the font class LSU13.
  EXPECT_FLOAT_EQ(v.fontSize(), 13.0F);
  EXPECT_EQ(v.alignment(), 5);
  EXPECT_EQ(v.backColor(), kHellblau);
  EXPECT_FALSE(v.visible());
}

TEST(Textfeld, AssigningOrTypingRaisesChange) {
  QWidget wurzel;
  QtTextfeld feld(&wurzel, test::kGrunddienste);
  int aenderungen = 0;
  feld.Change = [&] { ++aenderungen; };
  feld.setText("30");
  EXPECT_EQ(feld.text(), "30");
  EXPECT_EQ(aenderungen, 1);
  // Assigning the same text again still counts as a change.
  feld.setText("30");
  EXPECT_EQ(aenderungen, 2);
  // Typing goes to the line edit inside the object, as a user's keys would.
  auto* eingabe = feld.findChild<QLineEdit*>();
  ASSERT_NE(eingabe, nullptr);
  // Puts the cursor behind the text without selecting it, so the 5 is appended to "30" and
  // replaces nothing.
  eingabe->end(false);
  QTest::keyClicks(eingabe, "5");
  EXPECT_EQ(feld.text(), "305");
  EXPECT_EQ(aenderungen, 3);
}

}  // namespace
}  // namespace pym
