// The selection model without a window: what a tap on (page, key) and a preset make of the
// selection, for each kind of day (own month, neighbouring month with and without its page), key
// row and page. The expected keys come from the calendar itself (std::chrono), not from the month
// table the model reads.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "archive/MonatTabelle.h"
#include "calendar/Auswahl.h"
#include "support/DiensteFixture.h"

namespace pym::test {
namespace {

using namespace std::chrono;

// Today is 20 May 2024: page 1 is May 2024, page 6 December 2023.
constexpr year_month kSeite1 = 2024y / May;

year_month MonatDerSeite(int seite) { return kSeite1 - months(seite - 1); }

// Key (1..42, Sunday first) of day `tag` of the page's own month.
int taste(int seite, int tag) {
  const year_month ym = MonatDerSeite(seite);
  return static_cast<int>(weekday(sys_days(ym / 1)).c_encoding()) + tag;
}

Tastenzeichnung zurueck(int s, int t) { return {s, t, Tastenbild::DruckZurueck}; }
Tastenzeichnung ab(int s, int t) { return {s, t, Tastenbild::Abgewaehlt}; }
Tastenzeichnung mark(int s, int t) { return {s, t, Tastenbild::Markiert}; }

struct Fall {
  const char* name;
  Auswahl vorher;
  int seite, gedrueckt, losgelassen;
  // expected
  bool getippt;
  Auswahl nachher;
  std::vector<Tastenzeichnung> zeichnen;
  bool tagesliste;
  Blaettern blaettern;
};

std::ostream& operator<<(std::ostream& os, const Fall& f) { return os << f.name; }

const Auswahl kNichts{0, 0};

std::vector<Fall> Faelle() {
  const int t13 = taste(1, 13);
  return {
      {"OwnDayWithNothingSelected", kNichts, 1, t13, t13,
       true, {1, t13}, {mark(1, t13)}, true, Blaettern::Nicht},
      {"OwnDayUnmarksTheSelectedDayElsewhere", {2, taste(2, 10)}, 1, t13, t13,
       true, {1, t13}, {ab(2, taste(2, 10)), mark(1, t13)}, true, Blaettern::Nicht},
      {"TheSelectedDayAgainChangesNothing", {1, t13}, 1, t13, t13,
       true, {1, t13}, {}, false, Blaettern::Nicht},
      // 26 February in the first row of March: selected on the February page, which is centred.
      {"FirstRowNeighbourDaySelectsOnTheOlderPage", kNichts, 3, 2, 2,
       true, {4, taste(4, 26)}, {zurueck(3, 2), mark(4, taste(4, 26))}, true, Blaettern::Zurueck},
      {"FirstRowNeighbourDayUnmarksFirst", {5, taste(5, 10)}, 3, 2, 2,
       true, {4, taste(4, 26)}, {ab(5, taste(5, 10)), zurueck(3, 2), mark(4, taste(4, 26))}, true,
       Blaettern::Zurueck},
      // 31 January on the February page: the January page holds 31 December in key 1 and its own
      // 31 January further down, which the downward search finds first.
      {"FirstRowSearchFromTheEndFindsTheMonthsOwnDay", kNichts, 4, 4, 4,
       true, {5, taste(5, 31)}, {zurueck(4, 4), mark(5, taste(5, 31))}, true, Blaettern::Zurueck},
      {"FirstRowNeighbourDayOnTheOldestPageSelectsNothing", {1, t13}, 6, 1, 1,
       true, {1, t13}, {zurueck(6, 1)}, false, Blaettern::Nicht},
      // 1 April in the last rows of March: the April page shows 1 May in its last row too; the
      // upward search finds 1 April.
      {"LastRowNeighbourDaySelectsOnTheNewerPage", kNichts, 3, taste(3, 32), taste(3, 32),
       true, {2, taste(2, 1)}, {zurueck(3, taste(3, 32)), mark(2, taste(2, 1))}, true,
       Blaettern::Vor},
      {"LastRowNeighbourDayOnTheNewestPageSelectsNothing", kNichts, 1, taste(1, 32), taste(1, 32),
       true, kNichts, {zurueck(1, taste(1, 32))}, false, Blaettern::Nicht},
      {"ReleasedOnAnotherKeyTakesBackThePress", kNichts, 1, t13, t13 + 1,
       false, kNichts, {zurueck(1, t13)}, false, Blaettern::Nicht},
      {"ADragTakesBackThePress", {2, 5}, 1, t13, 0,
       false, {2, 5}, {zurueck(1, t13)}, false, Blaettern::Nicht},
      {"ADragFromTheSelectedDayDrawsNothing", {1, t13}, 1, t13, 0,
       false, {1, t13}, {}, false, Blaettern::Nicht},
      {"NoKeyPressed", kNichts, 2, 0, 0,
       false, kNichts, {}, false, Blaettern::Nicht},
      // May 2024 uses 35 cells: key 36 is no key of the month.
      {"ACellBeyondTheMonthIsNoTap", kNichts, 1, 36, 36,
       false, kNichts, {}, false, Blaettern::Nicht},
  };
}

class Tippen : public ::testing::TestWithParam<Fall> {
 protected:
  Tippen() {
    m.MonatErfassen(fixture.umgebung, Datum{2024, 5, 20}, *schichten);
  }
  DiensteFixture fixture;
  std::unique_ptr<SchichtTabelle> schichten = std::make_unique<SchichtTabelle>();
  MonatTabelle m;
};

TEST_P(Tippen, DecidesSelectionDrawingDayListAndPaging) {
  const Fall& f = GetParam();
  const Tippfolge e = pym::Tippen(m, f.vorher, f.seite, f.gedrueckt, f.losgelassen);
  EXPECT_EQ(e.getippt, f.getippt);
  EXPECT_EQ(e.auswahl, f.nachher);
  EXPECT_EQ(e.zeichnen, f.zeichnen);
  EXPECT_EQ(e.tagesliste, f.tagesliste);
  EXPECT_EQ(e.blaettern, f.blaettern);
  EXPECT_TRUE(fixture.berichte.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, Tippen, ::testing::ValuesIn(Faelle()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Tippen, PressFeedbackOnEveryKeyOfTheMonthButTheSelectedDay) {
  const int t13 = taste(1, 13);
  EXPECT_TRUE(ZeigtDruck(m, kNichts, 1, t13));
  EXPECT_TRUE(ZeigtDruck(m, kNichts, 1, 1));     // 28 April, a neighbouring month's day
  EXPECT_TRUE(ZeigtDruck(m, {2, t13}, 1, t13));  // the same key on another page
  EXPECT_FALSE(ZeigtDruck(m, {1, t13}, 1, t13));
  EXPECT_FALSE(ZeigtDruck(m, kNichts, 1, 0));
  EXPECT_FALSE(ZeigtDruck(m, kNichts, 1, 36));
  EXPECT_TRUE(ZeigtDruck(m, kNichts, 3, 42));  // March 2024 uses all 42 cells
}

TEST_F(Tippen, APageOutsideTheSixIsARunTimeFailure) {
  EXPECT_THROW(pym::Tippen(m, kNichts, 7, 5, 5), Laufzeitfehler);
  EXPECT_THROW(ZeigtDruck(m, kNichts, 0, 5), Laufzeitfehler);
}

class Vorwaehlen : public Tippen {
 protected:
  void schicht(const std::string& datum, const std::string& nummer, const std::string& ordner) {
    SchichtInfo& s = schichten->Schichten[schichten->SchichtAnzahl];
    s.Datum = datum;
    s.Nummer = nummer;
    s.OrdnerNr = ordner;
    ++schichten->SchichtAnzahl;
  }
  Vorwahl vorwaehlen(const std::string& preset) {
    m.MonatErfassen(fixture.umgebung, Datum{2024, 5, 20}, *schichten);
    return pym::Vorwaehlen(*schichten, m, preset, 5);
  }
};

TEST_F(Vorwaehlen, PresetByShiftOrFolder) {
  schicht("230410", "01", "");   // April a year ago: no page
  schicht("240214", "01", "5");  // 14 February: page 4
  schicht("240214", "02", "");
  schicht("240431", "01", "3");  // no such day
  schicht("240513", "01", "5");

  struct {
    const char* preset;
    bool gefunden;
    Auswahl auswahl;
    int startMonat;
  } faelle[] = {
      {"", false, kNichts, 5},
      {"24051399", false, kNichts, 5},
      {"24021402", true, {4, taste(4, 14)}, 2},
      {"5", true, {4, taste(4, 14)}, 2},  // the oldest shift of folder 5
      {"3", true, {2, 0}, 4},             // 31 April has no key; April is centred all the same
      {"23041001", true, kNichts, 5},     // month found, year not: today's month
      {"4", false, kNichts, 5},
      {"240", false, kNichts, 5},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.preset);
    const Vorwahl v = vorwaehlen(f.preset);
    EXPECT_EQ(v.gefunden, f.gefunden);
    EXPECT_EQ(v.auswahl, f.auswahl);
    EXPECT_EQ(v.startMonat, f.startMonat);
  }
}

// The keyboard's rules as a model of dates: a selected day of the page's own month moves by the step;
// the month of the day reached gives its page, which lies beyond the six pages or is paged to from
// the page the key acted on; without such a selection the cursor appears on the page unmoved.
constexpr year_month_day kHeute = 2024y / May / 20d;

int SeiteDes(year_month ym) {
  return (kSeite1.year() - ym.year()).count() * 12 + static_cast<int>(unsigned(kSeite1.month())) -
         static_cast<int>(unsigned(ym.month())) + 1;
}

Tagesschritt Modell(std::optional<year_month_day> gewaehlt, int seite, int schritt) {
  const year_month ym = MonatDerSeite(seite);
  const unsigned tage = unsigned((ym / last).day());
  if (!gewaehlt || SeiteDes(gewaehlt->year() / gewaehlt->month()) != seite) {
    // The selected day's number cut to the page's month, today on the current month, else the first.
    unsigned tag = gewaehlt ? unsigned(gewaehlt->day()) : seite == 1 ? unsigned(kHeute.day()) : 1;
    tag = std::min(tag, tage);
    return {seite, taste(seite, static_cast<int>(tag))};
  }
  const year_month_day ziel{sys_days{*gewaehlt} + days{schritt}};
  const int zielSeite = SeiteDes(ziel.year() / ziel.month());
  if (zielSeite < 1 || zielSeite > 6) return {};
  const Blaettern b = zielSeite == seite ? Blaettern::Nicht
                      : zielSeite > seite ? Blaettern::Zurueck : Blaettern::Vor;
  return {zielSeite, taste(zielSeite, static_cast<int>(unsigned(ziel.day()))), b};
}

class TagSchritt : public Tippen {
 protected:
  Tagesschritt schritt(const Auswahl& a, int seite, int s) { return pym::TagSchritt(m, a, 20, seite, s); }
};

TEST_F(TagSchritt, EveryOwnDayOfEveryPageMovesAsTheDatesDo) {
  for (int seite = 1; seite <= 6; ++seite) {
    const year_month ym = MonatDerSeite(seite);
    for (unsigned tag = 1; tag <= unsigned((ym / last).day()); ++tag) {
      const year_month_day d = ym / day(tag);
      for (int s : {-7, -1, 1, 7}) {
        SCOPED_TRACE(std::to_string(seite) + "/" + std::to_string(tag) + " by " + std::to_string(s));
        EXPECT_EQ(schritt({seite, taste(seite, tag)}, seite, s), Modell(d, seite, s));
      }
    }
  }
  EXPECT_TRUE(fixture.berichte.empty());
}

TEST_F(TagSchritt, APageWithoutTheSelectionPlacesTheCursorWithoutMovingIt) {
  // The neighbouring month's key of a day: key 1 of May's page is 28 April, key 1 of April's 31 March.
  const struct {
    const char* name;
    Auswahl a;
    std::optional<year_month_day> gewaehlt;  // the model's view of it
    int seite;
  } faelle[] = {
      {"NothingSelectedOnTheCurrentMonthIsToday", kNichts, std::nullopt, 1},
      {"NothingSelectedOnAnOlderMonthIsTheFirst", kNichts, std::nullopt, 4},
      {"TheSelectedDaysNumberOnAnotherPage", {3, taste(3, 15)}, 2024y / March / 15d, 5},
      {"CutToTheMonthsLength", {3, taste(3, 31)}, 2024y / March / 31d, 4},
      {"ASelectedNeighbourDayOnThePageItselfGivesItsNumber", {1, 1}, 2024y / April / 28d, 1},
      {"ASelectedNeighbourDayCutToTheMonth", {2, 1}, 2024y / March / 31d, 2},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    for (int s : {-7, -1, 1, 7}) EXPECT_EQ(schritt(f.a, f.seite, s), Modell(f.gewaehlt, f.seite, s));
  }
}

TEST_F(TagSchritt, TheEdgesOfTheMonthAndOfTheStrip) {
  // Written out, so the model is checked too: May 2024 starts on a Wednesday (key 4), ends on a
  // Friday (key 34); April on a Monday (key 2), ends on a Tuesday (key 31).
  const struct {
    const char* name;
    Auswahl a;
    int seite, s;
    Tagesschritt erwartet;
  } faelle[] = {
      {"FirstOfMayBackADayIsThe30thOfApril", {1, 4}, 1, -1, {2, 31, Blaettern::Zurueck}},
      {"SecondOfMayBackAWeekIsThe25thOfApril", {1, 5}, 1, -7, {2, 26, Blaettern::Zurueck}},
      {"ThirtiethOfAprilOnADayIsTheFirstOfMay", {2, 31}, 2, 1, {1, 4, Blaettern::Vor}},
      {"TheLastOfMayOnADayIsNothing", {1, 34}, 1, 1, {}},
      {"TheLastWeekOfMayOnAWeekIsNothing", {1, 31}, 1, 7, {}},
      {"TheFirstOfDecemberBackADayIsNothing", {6, taste(6, 1)}, 6, -1, {}},
      {"WithinTheMonth", {1, 20}, 1, 7, {1, 27}},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(schritt(f.a, f.seite, f.s), f.erwartet);
    const MonatInfo& monat = m.Monate[f.seite - 1];
    const year_month_day d = MonatDerSeite(f.seite) / day(unsigned(monat.Tag[f.a.Taste - 1].wert()));
    EXPECT_EQ(Modell(d, f.seite, f.s), f.erwartet);
  }
}

TEST(IstGewaehlt, TheShiftByItsIdentifierOrAnyShiftOfTheNamedFolder) {
  const SchichtInfo ordner3{"", "240513", "02", "", "3"}, archiv{"", "240513", "03", "", ""};
  const struct {
    const char* DatumStr;
    bool ordner3, archiv;
  } faelle[] = {
      {"24051302", true, false}, {"24051303", false, true}, {"3", true, false},
      {"2", false, false},       {"", false, false},        {"2405130", false, false},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.DatumStr);
    EXPECT_EQ(IstGewaehlt(ordner3, f.DatumStr), f.ordner3);
    EXPECT_EQ(IstGewaehlt(archiv, f.DatumStr), f.archiv);
  }
}

}  // namespace
}  // namespace pym::test
