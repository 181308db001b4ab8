// The day key that finds a day's shifts, and the leading zeros of the numbers in a date.
#include <gtest/gtest.h>

#include "archive/TagesSchluessel.h"

namespace pym {
namespace {

TEST(TagesSchluessel, HasTwoDigitsPerField) {
  EXPECT_EQ(TagesSchluessel(24, 3, 5), "240305");
  EXPECT_EQ(TagesSchluessel(0, 12, 31), "001231");
  EXPECT_EQ(TagesSchluessel(123, 1, 1), "1230101");
}

TEST(MitNullen, PutsTheSignBeforeTheZeros) {
  EXPECT_EQ(MitNullen(-5, 2), "-05");
  EXPECT_EQ(MitNullen(7, 4), "0007");
  EXPECT_EQ(MitNullen(12345, 2), "12345");
}

}  // namespace
}  // namespace pym
