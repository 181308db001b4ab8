/*
 * Checks that 16-bit numbers and fixed-size arrays raise a Laufzeitfehler, number 6 for a value
 * that does not fit and 9 for a bad index, instead of wrapping round or touching foreign memory.
 */
#include <gtest/gtest.h>

#include "core/Feld.h"
#include "core/Int16.h"

namespace pym {
namespace {

TEST(Int16, ArithmeticOutsideSixteenBitsRaisesOverflow) {
  Int16 a = 32767;
  try {
    a + 1;
    FAIL() << "no overflow";
  } catch (const Laufzeitfehler& f) {
    EXPECT_EQ(f.nummer(), 6);
    EXPECT_EQ(f.beschreibung(), "Overflow");
  }
  EXPECT_THROW(Int16(-32768) - 1, Laufzeitfehler);
  // Both operands fit, but the product 40000 does not.
  EXPECT_THROW(Int16(200) * 200, Laufzeitfehler);
  EXPECT_THROW(-Int16(-32768), Laufzeitfehler);
  EXPECT_THROW(Int16(40000), Laufzeitfehler);
  EXPECT_EQ((Int16(-32768) + 32767).wert(), -1);
}

TEST(Int16, FloatConversionRoundsHalvesToEvenAndFloorGoesDown) {
  struct Fall {
    double ein;
    int gerundet, abgerundet;
  };
  for (const Fall& f : {Fall{2.5, 2, 2}, Fall{3.5, 4, 3}, Fall{-2.5, -2, -3}, Fall{-0.4, 0, -1},
                        Fall{9.375, 9, 9}, Fall{11.71875, 12, 11}}) {
    EXPECT_EQ(Int16::gerundet(f.ein).wert(), f.gerundet) << f.ein;
    EXPECT_EQ(Int16::abgerundet(f.ein).wert(), f.abgerundet) << f.ein;
  }
  // The tie goes to the even 32768, one past the largest value.
  EXPECT_THROW(Int16::gerundet(32767.5), Laufzeitfehler);
  EXPECT_THROW(Int16::gerundet(std::nan("")), Laufzeitfehler);
}

TEST(Feld, IndexOutsideRaisesSubscriptOutOfRange) {
  // Three elements have the indices 0 to 2, so 3 is the first one refused, on writing too.
  Feld<int, 3> f;
  f[2] = 7;
  EXPECT_EQ(f[Int16(2)], 7);
  try {
    f[3] = 1;
    FAIL() << "no failure";
  } catch (const Laufzeitfehler& e) {
    EXPECT_EQ(e.nummer(), 9);
  }
  EXPECT_THROW(f[-1], Laufzeitfehler);
}

}  // namespace
}  // namespace pym
