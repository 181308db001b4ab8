/*
 * Checks how six calendar pages are built from a date and a list of shifts. The fixture fills a
 * SchichtTabelle by hand, runs MonatErfassen on it and compares a page's cells, read out by
 * zellen, with day runs put together by folge and plus. Entry 0 is the month of the given date,
 * and higher entries go back in time. Two closing tests call the static helpers for month length
 * and shift search directly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "archive/MonatTabelle.h"
#include "support/DiensteFixture.h"

namespace pym::test {
namespace {

// Reads only the first Anzahl cells, so comparing the result with an expected list also checks
// whether the page has 35 or 42 cells.
std::vector<int> zellen(const MonatInfo& e, bool status) {
  std::vector<int> v;
  for (int i = 0; i < e.Anzahl.wert(); ++i) v.push_back((status ? e.Status : e.Tag)[i].wert());
  return v;
}

// Both ends are included: folge(29, 31) gives 29, 30, 31.
std::vector<int> folge(int von, int bis) {
  std::vector<int> v;
  for (int i = von; i <= bis; ++i) v.push_back(i);
  return v;
}

std::vector<int> plus(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class MonatErfassen : public ::testing::Test {
 protected:
  // Appends without sorting, so a test has to add its shifts in ascending order of Datum.
  void schicht(const std::string& datum) {
    s->Schichten[s->SchichtAnzahl].Datum = datum;
    s->Schichten[s->SchichtAnzahl].Nummer = "01";
    ++s->SchichtAnzahl;
  }
  // The reference points into m, so the next run changes what an earlier result shows.
  const MonatInfo& erfassen(Datum heute, int eintrag = 0) {
    m.MonatErfassen(fixture.umgebung, heute, *s);
    return m.Monate[eintrag];
  }

  DiensteFixture fixture;
  std::unique_ptr<SchichtTabelle> s = std::make_unique<SchichtTabelle>();
  MonatTabelle m;
};

TEST_F(MonatErfassen, PagesHaveFiveWeeksWhenTheyFitAndSixOtherwise) {
  struct Fall {
    const char* was;
    Datum heute;
    int tage;
    std::vector<int> tag;
  };
  // Leading cells plus days decide the size: August 2020 needs 6 + 31 = 37 cells and so gets 42,
  // while February 2020 needs 6 + 29 = 35 and fits exactly. February 2015 would fill just four
  // weeks, but still gets a fifth.
  for (const Fall& f : {
           Fall{"February 2015 starts on a Sunday", {2015, 2, 20}, 28, plus(folge(1, 28), folge(1, 7))},
           Fall{"August 2020: 31 days from a Saturday", {2020, 8, 3}, 31,
                plus(plus(folge(26, 31), folge(1, 31)), folge(1, 5))},
           Fall{"September 2018: 30 days from a Saturday", {2018, 9, 30}, 30,
                plus(plus(folge(26, 31), folge(1, 30)), folge(1, 6))},
           Fall{"February 2020: 29 days from a Saturday", {2020, 2, 1}, 29,
                plus(folge(26, 31), folge(1, 29))},
           Fall{"January 2024 leads with December's 31st", {2024, 1, 9}, 31,
                plus(plus({31}, folge(1, 31)), folge(1, 3))},
           Fall{"February 2023", {2023, 2, 1}, 28, plus(plus(folge(29, 31), folge(1, 28)), folge(1, 4))},
       }) {
    SCOPED_TRACE(f.was);
    const MonatInfo& e = erfassen(f.heute);
    EXPECT_EQ(e.Monat, f.heute.monat);
    EXPECT_EQ(e.Jahr, f.heute.jahr);
    EXPECT_EQ(e.Tage, f.tage);
    EXPECT_EQ(zellen(e, false), f.tag);
    // Neighbouring months 0, the month's own days 1 (no shifts here).
    std::vector<int> status;
    // The first 1 in the list starts the month and turns the flag on; a second 1, where next
    // month's days follow, turns it off.
    bool imMonat = false;
    for (int t : f.tag) {
      if (t == 1) imMonat = !imMonat;
      status.push_back(imMonat ? 1 : 0);
    }
    EXPECT_EQ(zellen(e, true), status);
  }
}

TEST_F(MonatErfassen, SixMonthsBackAcrossTheTurnOfTheYear) {
  struct Fall {
    Datum heute;
    std::vector<std::pair<int, int>> monate;  // month, year of entries 0..5
  };
  for (const Fall& f : {
           Fall{{2024, 2, 10}, {{2, 2024}, {1, 2024}, {12, 2023}, {11, 2023}, {10, 2023}, {9, 2023}}},
           // A clock before 2000 counts as the year 2000.
           Fall{{1999, 11, 20}, {{11, 2000}, {10, 2000}, {9, 2000}, {8, 2000}, {7, 2000}, {6, 2000}}},
           Fall{{2000, 2, 29}, {{2, 2000}, {1, 2000}, {12, 1999}, {11, 1999}, {10, 1999}, {9, 1999}}},
       }) {
    m.MonatErfassen(fixture.umgebung, f.heute, *s);
    for (int k = 0; k < 6; ++k) {
      EXPECT_EQ(m.Monate[k].Monat, f.monate[k].first) << f.heute.jahr << " " << k;
      EXPECT_EQ(m.Monate[k].Jahr, f.monate[k].second) << f.heute.jahr << " " << k;
    }
  }
  // November 2000 and December 1999 both begin on a Wednesday.
  m.MonatErfassen(fixture.umgebung, {1999, 11, 20}, *s);
  EXPECT_EQ(zellen(m.Monate[0], false), plus(plus(folge(29, 31), folge(1, 30)), folge(1, 2)));
  m.MonatErfassen(fixture.umgebung, {2000, 2, 29}, *s);
  // Entry 2 counted back from February 2000 is December 1999: 3 + 31 + 1 = 35 cells.
  EXPECT_EQ(zellen(m.Monate[2], false), plus(plus(folge(28, 30), folge(1, 31)), folge(1, 1)));
  EXPECT_THAT(fixture.berichte, ::testing::IsEmpty());
}

TEST_F(MonatErfassen, DaysWithAShiftHaveStateTwo) {
  // In the order of Datum, as the scan leaves the table.
  schicht("230513");  // a year earlier: not shown in May 2024
  schicht("240401");
  // Two shifts on one day still give state 2; the state is not a count.
  schicht("240513");
  schicht("240513");
  schicht("240531");
  const MonatInfo& mai = erfassen({2024, 5, 20});
  // May 2024 begins on a Wednesday: three leading cells.
  for (int tag = 1; tag <= 31; ++tag)
    EXPECT_EQ(mai.Status[2 + tag], tag == 13 || tag == 31 ? 2 : 1) << tag;
  EXPECT_EQ(m.Monate[1].Status[0 + 1], 2);  // April 1st, a Monday: one leading cell
  EXPECT_EQ(m.Monate[1].Status[0 + 2], 1);
}

TEST_F(MonatErfassen, ARerunKeepsWhichPagesWereBuilt) {
  erfassen({2024, 5, 20});
  // Set by hand to mark one page as built: the second run must refresh Status yet leave this flag
  // alone.
  m.Monate[2].Erstellt = true;
  schicht("240301");
  erfassen({2024, 5, 20});
  for (int k = 0; k < 6; ++k) EXPECT_EQ(m.Monate[k].Erstellt, k == 2) << k;
  // Five leading cells, 0 to 4, put March 1st at index 5.
  EXPECT_EQ(m.Monate[2].Status[5], 2);  // March 2024 begins on a Friday
}

TEST(AnzahlTageDesMonats, OneStepWrapAndTheTwoDigitLeapRule) {
  DiensteFixture dienste;
  struct Fall {
    int monat, jahr, tage;
  };
  // The leap rule is divisibility by four alone, so year 0 and also year 100 give February 29
  // days.
  for (const Fall& f : {Fall{1, 24, 31}, Fall{2, 24, 29}, Fall{2, 23, 28}, Fall{2, 0, 29},
                        Fall{2, 100, 29}, Fall{4, 24, 30}, Fall{6, 24, 30}, Fall{9, 24, 30},
                        Fall{11, 24, 30}, Fall{12, 24, 31}, Fall{7, 24, 31}, Fall{8, 24, 31},
                        Fall{0, 24, 31},    // December of the year before
                        Fall{13, 23, 31},   // January of the year after
                        Fall{-10, 24, 31},  // every value below 1 is December
                        Fall{14, 23, 31}}) {  // every value above 12 is January
    EXPECT_EQ(MonatTabelle::AnzahlTageDesMonats(dienste.umgebung, f.monat, f.jahr), f.tage)
        << f.monat << "/" << f.jahr;
  }
}

TEST(FindeEineSchicht, ComparesTheKeyWithLeadingZeros) {
  DiensteFixture dienste;
  auto s = std::make_unique<SchichtTabelle>();
  s->Schichten[0].Datum = "240105";
  s->Schichten[1].Datum = "241231";
  s->SchichtAnzahl = 2;
  // Day 5, month 1 and year 24 have to form the key 240105; without the zeros it would be 2415.
  EXPECT_TRUE(MonatTabelle::FindeEineSchicht(dienste.umgebung, *s, 5, 1, 24));
  EXPECT_TRUE(MonatTabelle::FindeEineSchicht(dienste.umgebung, *s, 31, 12, 24));
  EXPECT_FALSE(MonatTabelle::FindeEineSchicht(dienste.umgebung, *s, 15, 1, 24));
  EXPECT_FALSE(MonatTabelle::FindeEineSchicht(dienste.umgebung, *s, 5, 1, 23));
  // Entries past the count are not part of the table.
  s->Schichten[2].Datum = "240106";
  EXPECT_FALSE(MonatTabelle::FindeEineSchicht(dienste.umgebung, *s, 6, 1, 24));
}

}  // namespace
}  // namespace pym::test
