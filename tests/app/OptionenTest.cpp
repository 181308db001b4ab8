// The command line: each option with its value, --script implying headless, and a clear refusal
// of what the program does not understand.
#include <gtest/gtest.h>

#include "app/Optionen.h"

namespace pym::panel {
namespace {

// Both ways of giving a value are mixed here, `--today=...` in one argument and `--config p.ini`
// in two, and a lone `-` must pass as the value of `--script`, not as an option. An empty `fehler`
// means the line was accepted.
TEST(Optionen, TakesEveryOptionWithItsValue) {
  const auto e = optionenLesen({"--config", "p.ini", "--today=2024-02-29", "--script", "-"});
  ASSERT_EQ(e.fehler, "");
  EXPECT_EQ(e.optionen.konfiguration, "p.ini");
  EXPECT_EQ(e.optionen.heute, (Datum{2024, 2, 29}));
  EXPECT_EQ(e.optionen.skript, "-");
  EXPECT_TRUE(e.optionen.headless);
  EXPECT_FALSE(e.optionen.hilfe);

  // With no arguments nothing is refused, and `skript` tests false, so an absent script can be
  // told from the `-` above.
  const auto leer = optionenLesen({});
  EXPECT_EQ(leer.fehler, "");
  EXPECT_FALSE(leer.optionen.headless);
  EXPECT_FALSE(leer.optionen.skript);
  EXPECT_TRUE(optionenLesen({"--headless"}).optionen.headless);
  EXPECT_TRUE(optionenLesen({"--help"}).optionen.hilfe);
  EXPECT_TRUE(optionenLesen({"-h"}).optionen.hilfe);
  EXPECT_TRUE(optionenLesen({"--version"}).optionen.version);
  EXPECT_FALSE(optionenLesen({"--help"}).optionen.version);
}

TEST(Optionen, RefusesWhatDoesNotFit) {
  const struct {
    std::vector<std::string> argumente;
    // A fragment searched for in `fehler`, so the rest of the wording may change; it must not be
    // empty, since an empty fragment is found even when nothing was refused.
    const char* erwartet;
  } faelle[] = {
      {{"--config"}, "--config"},
      {{"--config="}, "--config needs a file name"},
      {{"--today", "2023-02-29"}, "--today 2023-02-29: expected a date"},
      {{"--today", "15.05.2024"}, "expected a date"},
      {{"--script"}, "--script"},
      {{"--headless=yes"}, "--headless"},
      {{"--fullscreen"}, "unknown option --fullscreen"},
      {{"-x"}, "unknown option -x"},
      {{"panel.ini"}, "unknown option panel.ini"},
      {{"--headless", "panel.ini"}, "unknown option panel.ini"},
  };
  // A missing or unwanted value is named by the parser in its own words, with the option.
  for (const auto& f : faelle)
    EXPECT_NE(optionenLesen(f.argumente).fehler.find(f.erwartet), std::string::npos)
        << f.argumente.front() << ": " << optionenLesen(f.argumente).fehler;
}

// Centuries are leap years only when divisible by 400: 2000 has a 29 February, 1900 and 2100 do
// not. 1601-01-01 is accepted, the day 1600-01-01 is not.
TEST(Optionen, ADateOnlyAsARealCalendarDay) {
  EXPECT_EQ(datumLesen("2000-02-29"), (Datum{2000, 2, 29}));
  EXPECT_EQ(datumLesen("2024-02-29"), (Datum{2024, 2, 29}));
  EXPECT_EQ(datumLesen("2024-12-31"), (Datum{2024, 12, 31}));
  EXPECT_EQ(datumLesen("1601-01-01"), (Datum{1601, 1, 1}));
  EXPECT_EQ(datumLesen("9999-12-31"), (Datum{9999, 12, 31}));
  // Shape counts as well as the calendar: `2024-1-01` lacks a digit, `2024-01-01x` has a character
  // left over, and `+024-01-01` has the right length but a sign in place of a digit.
  for (const char* falsch : {"1900-02-29", "2100-02-29", "2023-02-29", "2024-02-30", "2024-04-31",
                             "2024-13-01", "2024-00-10", "2024-01-00", "2024-1-01", "2024-01-01x",
                             "1600-01-01", "+024-01-01", ""})
    EXPECT_FALSE(datumLesen(falsch)) << falsch;
}

}  // namespace
}  // namespace pym::panel
