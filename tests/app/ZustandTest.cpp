// The state line's centred page, checked against the geometry itself while the pointer holds the
// strip at a page, a pixel or two beside it, and between two pages.
#include <gtest/gtest.h>

#include <QPoint>
#include <string>

#include "app/Zustand.h"
#include "calendar/Kalender.h"
#include "support/Panel.h"

namespace pym::test {
namespace {

// The page whose left edge lies one margin inside the window, to the pixel; 0 for none.
int zentriertNachLage(const Oberflaeche& o) {
  int gefunden = 0;
  for (int s = 1; s <= 6; ++s) {
    const Bildfeld& seite = o.KalenderPic(Int16(100 * s));
    const float rand = (o.FensterPic->widthTwips() - seite.widthTwips()) / 2;
    const float abstand = o.HauptPic->leftTwips() + seite.leftTwips() - rand;
    if (abstand > -15.0F && abstand < 15.0F) gefunden = s;
  }
  return gefunden;
}

TEST(Zustand, TheCentredPageIsReportedOnlyWhileAPageIsCentredToThePixel) {
  Panel panel;
  panel.initUndStart();
  const Oberflaeche& o = Innen::oberflaeche(panel.s());
  ASSERT_EQ(panel::zustandVon(panel.s()).mittigeSeite, 1);
  const QPoint druck(static_cast<int>(o.FensterPic->leftTwips() / 15) + 100,
                     static_cast<int>((o.FensterPic->topTwips() + 4500) / 15));
  panel.druecken(druck);
  // Past the 4-pixel threshold the strip follows: a little, then about half a page, then most of
  // one, towards the older months.
  int zwischen = 0;
  for (int dx : {5, 6, 7, 40, 150, 240, 300}) {
    SCOPED_TRACE(dx);
    panel.bewegen(druck + QPoint(dx, 0));
    const panel::Zustand z = panel::zustandVon(panel.s());
    const int erwartet = zentriertNachLage(o);
    zwischen += erwartet == 0 ? 1 : 0;
    EXPECT_EQ(z.mittigeSeite, erwartet) << "strip at " << z.streifenLinks;
    EXPECT_NE(panel::zustandsZeile(z).find("\"centredPage\":" + std::to_string(erwartet) + ","),
              std::string::npos);
  }
  EXPECT_GE(zwischen, 5) << "the drag never left the page";
  panel.loslassen(druck + QPoint(300, 0));
  ASSERT_TRUE(panel.ruhe());
  EXPECT_EQ(panel::zustandVon(panel.s()).mittigeSeite, zentriertNachLage(o));
  EXPECT_NE(zentriertNachLage(o), 0);
}

}  // namespace
}  // namespace pym::test
