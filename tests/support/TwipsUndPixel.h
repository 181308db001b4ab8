#pragma once
// A child object asked for its place and size both ways on the same object: the twip accessors
// give back what was set, the toolkit's own x(), y(), width() and height() give the pixels at the
// default 15 twips per pixel. A twip accessor that hid the toolkit's name would give 1500 for a
// width of 100 pixels.
#include <gtest/gtest.h>

namespace pym::test {

template <class Kind>
void TwipsUndPixelPruefen(Kind& o) {
  o.setLeftTwips(300);
  o.setTopTwips(150);
  o.setWidthTwips(1500);
  o.setHeightTwips(600);
  EXPECT_FLOAT_EQ(o.leftTwips(), 300.0F);
  EXPECT_FLOAT_EQ(o.topTwips(), 150.0F);
  EXPECT_FLOAT_EQ(o.widthTwips(), 1500.0F);
  EXPECT_FLOAT_EQ(o.heightTwips(), 600.0F);
  EXPECT_EQ(o.x(), 20);
  EXPECT_EQ(o.y(), 10);
  EXPECT_EQ(o.width(), 100);
  EXPECT_EQ(o.height(), 40);
}

}  // namespace pym::test
