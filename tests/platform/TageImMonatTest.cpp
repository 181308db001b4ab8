// The days of a month follow the Gregorian calendar, checked against Qt's own calendar.
#include <gtest/gtest.h>

#include <QDate>

#include "platform/Zeit.h"

namespace pym {
namespace {

TEST(TageImMonat, EveryMonthOfFourCenturiesAsQtCountsIt) {
  for (int jahr = 1601; jahr <= 2400; ++jahr)
    for (int monat = 1; monat <= 12; ++monat)
      ASSERT_EQ(TageImMonat(jahr, monat), QDate(jahr, monat, 1).daysInMonth()) << jahr << "-" << monat;
}

}  // namespace
}  // namespace pym
