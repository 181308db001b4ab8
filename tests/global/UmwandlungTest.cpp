/*
 * Checks how CInt and CBool turn text into values, and which error number they raise when they
 * can't: 6 for overflow, 13 for text that is no number or Boolean.
 */
#include <gtest/gtest.h>

#include "global/Umwandlung.h"

namespace pym {
namespace {

// Returns 0 when nothing was thrown, so a missing error fails the comparison. Exceptions of other
// types pass through and fail the test.
int nummerVon(auto&& f) {
  try {
    f();
  } catch (const Laufzeitfehler& e) {
    return e.nummer();
  }
  return 0;
}

TEST(Umwandlung, NumericTextBecomesASixteenBitIntegerRoundedHalvesToEven) {
  struct Fall {
    const char* text;
    int wert;
  };
  for (const Fall& f : {Fall{"1024", 1024}, Fall{" 800\t", 800}, Fall{"+1280", 1280},
                        Fall{"-5", -5}, Fall{"2.5", 2}, Fall{"3.5", 4}, Fall{"-2.5", -2},
                        Fall{".5", 0}, Fall{"1.024e3", 1024}, Fall{"12E-1", 1},
                        Fall{"32767", 32767}, Fall{"-32768", -32768}}) {
    EXPECT_EQ(CInt(f.text).wert(), f.wert) << f.text;
  }
}

TEST(Umwandlung, TextOutsideSixteenBitsIsOverflowAndNonNumericIsTypeMismatch) {
  // 1e999 exceeds even a double, yet counts as overflow, not as a type mismatch.
  for (const char* text : {"32768", "-32769", "1e300", "1e999", "40000.0"})
    EXPECT_EQ(nummerVon([&] { CInt(text); }), 6) << text;
  for (const char* text : {"", "  ", "abc", "12px", "1 024", "inf", "nan", "0x400", "1e", ".",
                           "--1", "True"})
    EXPECT_EQ(nummerVon([&] { CInt(text); }), 13) << text;
}

TEST(Umwandlung, BooleanFromWordsInAnyCaseOrFromNumbers) {
  struct Fall {
    const char* text;
    bool wert;
  };
  // 0.25 is true: the number is compared with zero unrounded, whereas rounding to an integer first
  // would make it false.
  for (const Fall& f : {Fall{"True", true}, Fall{"TRUE", true}, Fall{" false ", false},
                        Fall{"False", false}, Fall{"-1", true}, Fall{"1", true},
                        Fall{"0", false}, Fall{"0.0", false}, Fall{"0.25", true}}) {
    EXPECT_EQ(CBool(f.text), f.wert) << f.text;
  }
  for (const char* text : {"", "yes", "wahr", "truex", "nan"})
    EXPECT_EQ(nummerVon([&] { CBool(text); }), 13) << text;
}

}  // namespace
}  // namespace pym
