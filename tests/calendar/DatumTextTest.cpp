// The date caption layouts.
#include <gtest/gtest.h>

#include "calendar/DatumText.h"

namespace pym {
namespace {

// Runs DatumAnzeige over a table: 1 puts the day first with dots, 2 the year first with slashes,
// and 0, 7 and -1 the month first with dashes; year 999 is padded to 0999.
TEST(DatumAnzeige, HasThreeLayouts) {
  struct Fall {
    int format;
    int tag, monat, jahr;
    const char* text;
  } const faelle[] = {
      {1, 5, 3, 2024, "05.03.2024"},  {2, 5, 3, 2024, "2024/03/05"}, {0, 5, 3, 2024, "03-05-2024"},
      {1, 13, 5, 2024, "13.05.2024"}, {2, 13, 5, 2024, "2024/05/13"}, {7, 13, 5, 2024, "05-13-2024"},
      {-1, 31, 12, 999, "12-31-0999"},
  };
  for (const auto& f : faelle)
    EXPECT_EQ(DatumAnzeige(f.format, f.tag, f.monat, f.jahr), f.text) << "format " << f.format;
}

}  // namespace
}  // namespace pym
