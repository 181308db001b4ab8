/*
 * Checks FuehrendeZahl, which reads a float from the start of a text, ignores what follows and
 * gives 0 when no number stands there.
 */
#include <gtest/gtest.h>

#include <string>

#include "motion/Bewegung.h"

namespace pym {
namespace {

// Blanks are skipped even inside the number, and D serves as an exponent letter like E. An
// exponent without digits is dropped, so "1e-" is 1.
TEST(FuehrendeZahl, ReadsTheNumberAtTheStart) {
  const struct {
    const char* text;
    float wert;
  } faelle[] = {
      {"30", 30},        {"2.5 x", 2.5F},   {" 2 . 5", 2.5F}, {"1 0", 10},    {"abc", 0},
      {"", 0},           {"-3.5", -3.5F},   {"+4", 4},        {"- 7", -7},    {"2,5", 2},
      {".5", 0.5F},      {"1.2.3", 1.2F},   {"1e3", 1000},    {"1e", 1},      {"1e-", 1},
      {"2E+2x", 200},    {"3D1", 30},       {"e5", 0},        {"-", 0},       {".", 0},
      {"1e-400", 0},     {"12abc3", 12},    {"--1", 0},       {"0.1", 0.1F},
  };
  for (const auto& f : faelle) EXPECT_EQ(FuehrendeZahl(f.text), f.wert) << '"' << f.text << '"';
}

TEST(FuehrendeZahl, TooLargeForAFloatIsOverflow) {
  // 1e39 fits a double but not a float, whose limit is about 3.4e38; 1e400 fits neither.
  EXPECT_THROW(FuehrendeZahl("1e39"), Laufzeitfehler);
  EXPECT_THROW(FuehrendeZahl("1e400"), Laufzeitfehler);
  EXPECT_EQ(FuehrendeZahl("3e38"), 3e38F);
}

// Beyond a double's range either way: the size of the number decides, not the exponent's sign.
TEST(FuehrendeZahl, OutsideTheDoubleRangeTheSizeCountsNotTheExponentsSign) {
  const std::string nullen(400, '0');
  // A 1 with 400 zeros and e-50 is 1e350, still too large despite the negative exponent.
  for (const std::string& gross : {"1" + nullen + "e-50", "-1" + nullen + "e-50", "1" + nullen,
                                   "1" + nullen + ".5e-80", "0.00" + nullen + "1e800"})
    EXPECT_THROW(FuehrendeZahl(gross), Laufzeitfehler) << gross.size();
  const struct {
    std::string text;
    float wert;
  } faelle[] = {
      {"0." + nullen + "1e-50", 0},  {"-0." + nullen + "1", 0}, {"1" + nullen + "e-390", 1e10F},
      {"1e-99999999999999999999", 0}, {"0." + nullen + "5e402", 50},
  };
  // 5 after 400 decimal zeros is 5e-401, and e402 brings it back to 50. Failures print the length,
  // as the texts run to hundreds of digits.
  for (const auto& f : faelle) EXPECT_EQ(FuehrendeZahl(f.text), f.wert) << f.text.size();
}

}  // namespace
}  // namespace pym
