// The script reader: every command with its arguments, and bad lines reported with their numbers
// before anything runs.
#include <gtest/gtest.h>

#include "app/Skript.h"

namespace pym::panel {
namespace {

using A = Befehlsart;

// One script line with every field its command must carry. Fields the command does not use are
// expected at 0 or empty, so a row also fails when an argument lands in the wrong field.
struct GuteZeile {
  const char* zeile;
  A art;
  // Numeric arguments in the order they stand on the line. A command with one number has it in `a`
  // and leaves `b` at 0: "click vor 300" gives 300 and 0.
  int a, b;
  // The text argument: a language code, a file path or a key's name. The row for "today" expects
  // it empty, because the date goes into `heute`, which TodaySetsItsDate checks.
  const char* name;
};

class GoodLines : public ::testing::TestWithParam<GuteZeile> {};

// Reads the line as a whole script, without a trailing newline, and compares all fields of the
// single command it yields.
TEST_P(GoodLines, GiveTheirCommand) {
  const auto& p = GetParam();
  const Skript s = skriptLesen(p.zeile);
  // `front()` in the message is evaluated only when the assertion fails, that is, when there is an
  // error to show.
  ASSERT_TRUE(s.fehler.empty()) << s.fehler.front().meldung;
  // Must stop the test on failure, since `front()` on an empty list below would be undefined.
  ASSERT_EQ(s.befehle.size(), 1U);
  const Befehl& b = s.befehle.front();
  EXPECT_EQ(b.art, p.art);
  EXPECT_EQ(b.a, p.a);
  EXPECT_EQ(b.b, p.b);
  EXPECT_EQ(b.name, p.name);
  EXPECT_EQ(b.zeile, 1);
}

// Besides one plain form per command, the rows hold accepted limits whose neighbours BadLines
// refuses: "wait 3600000" against 3600001, "day 6 42" against page 7 and key 43, "shift 9" against
// 10. Others cover spelling: blanks around the line, a plus sign, a trailing carriage return, a
// comment after the command, a blank inside a path and an upper-case file extension.
INSTANTIATE_TEST_SUITE_P(
    Commands, GoodLines,
    ::testing::Values(GuteZeile{"press 10 20", A::Press, 10, 20, ""},
                      GuteZeile{"  move -5 +7  ", A::Move, -5, 7, ""},
                      GuteZeile{"release 0 0", A::Release, 0, 0, ""},
                      GuteZeile{"tap 32767 -32767", A::Tap, 32767, -32767, ""},
                      GuteZeile{"wait 0", A::Wait, 0, 0, ""},
                      GuteZeile{"wait 3600000", A::Wait, 3600000, 0, ""},
                      GuteZeile{"settle", A::Settle, 0, 0, ""},
                      GuteZeile{"click ok", A::ClickOk, 0, 0, ""},
                      GuteZeile{"click esc # comment", A::ClickEsc, 0, 0, ""},
                      GuteZeile{"click vor 300", A::ClickVor, 300, 0, ""},
                      GuteZeile{"click zurueck 600", A::ClickZurueck, 600, 0, ""},
                      GuteZeile{"day 6 42", A::Day, 6, 42, ""},
                      GuteZeile{"day 1 1", A::Day, 1, 1, ""},
                      GuteZeile{"shift 9", A::Shift, 9, 0, ""},
                      GuteZeile{"lang de", A::Lang, 0, 0, "de"},
                      GuteZeile{"state\r", A::State, 0, 0, ""},
                      GuteZeile{"shot out dir/cal.PNG", A::Shot, 0, 0, "out dir/cal.PNG"},
                      GuteZeile{"terminate", A::Terminate, 0, 0, ""},
                      GuteZeile{"key PageDown", A::Key, 0, 0, "PageDown"},
                      GuteZeile{"key 9", A::Key, 0, 0, "9"},
                      GuteZeile{"accessible", A::Accessible, 0, 0, ""},
                      GuteZeile{"today 2024-06-01", A::Today, 0, 0, ""},
                      GuteZeile{"resolution 800", A::Resolution, 800, 0, ""}));

// 29 February 2024 exists, as 2024 is a leap year; BadLines has the same day of 2023 refused. The
// third line shows that "today" is still accepted after "terminate".
TEST(Skript, TodaySetsItsDate) {
  const Skript s = skriptLesen("today 2024-02-29\nterminate\ntoday 2024-03-01\n");
  ASSERT_TRUE(s.fehler.empty()) << s.fehler.front().meldung;
  ASSERT_EQ(s.befehle.size(), 3U);
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ(s.befehle[0].heute, (Datum{2024, 2, 29}));
  EXPECT_EQ(s.befehle[2].heute, (Datum{2024, 3, 1})) << "the host's clock outlives the control";
}

struct Setzen {
  const char* zeile;
  const char* name;
  // Rows write `std::int16_t` and `std::string` out, so the expected value is built from exactly
  // that type and not from an int or a character pointer.
  Eigenschaftswert wert;
};

class SetLines : public ::testing::TestWithParam<Setzen> {};

TEST_P(SetLines, SetTheValueOfTheirType) {
  const auto& p = GetParam();
  const Skript s = skriptLesen(p.zeile);
  ASSERT_TRUE(s.fehler.empty()) << s.fehler.front().meldung;
  ASSERT_EQ(s.befehle.size(), 1U);
  EXPECT_EQ(s.befehle[0].art, A::Set);
  EXPECT_EQ(s.befehle[0].name, p.name);
  EXPECT_EQ(s.befehle[0].wert, p.wert);
}

INSTANTIATE_TEST_SUITE_P(
    Properties, SetLines,
    ::testing::Values(
        Setzen{"set Init true", "Init", true}, Setzen{"set Start FALSE", "Start", false},
        Setzen{"set DatumFormat -32768", "DatumFormat", std::int16_t{-32768}},
        Setzen{"set AktuelleMaschine 32767", "AktuelleMaschine", std::int16_t{32767}},
        // An unquoted text is the rest of the line, inner blanks kept, up to a comment.
        Setzen{"set ArchivDir  C:\\Zelvo PYM\\Archiv\\  # where", "ArchivDir",
               std::string("C:\\Zelvo PYM\\Archiv\\")},
        // Quoted: empty, blanks, a # and escapes survive.
        Setzen{"set DatumStr \"\"", "DatumStr", std::string()},
        Setzen{"set MaschinenBezeichnung \" X#7 \\\"a\\u00e9\\\\\"", "MaschinenBezeichnung",
               std::string(" X#7 \"a\xC3\xA9\\")},
        Setzen{"set ArchivAppendix \"\\ud83d\\ude00\"", "ArchivAppendix",
               std::string("\xF0\x9F\x98\x80")}));

struct SchlechteZeile {
  const char* zeile;
  const char* erwartet;  // a part of the message that names the problem
};

class BadLines : public ::testing::TestWithParam<SchlechteZeile> {};

// The bad line is the third, after a good and an empty one, so the number proves that empty lines
// count. With another good line behind it, exactly one error also means that an unclosed quote
// does not run on into the next line.
TEST_P(BadLines, AreRefusedWithLineAndReason) {
  const auto& p = GetParam();
  const Skript s = skriptLesen(std::string("state\n\n") + p.zeile + "\nstate\n");
  ASSERT_EQ(s.fehler.size(), 1U);
  EXPECT_EQ(s.fehler[0].zeile, 3);
  EXPECT_NE(s.fehler[0].meldung.find(p.erwartet), std::string::npos) << s.fehler[0].meldung;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, BadLines,
    ::testing::Values(SchlechteZeile{"jump 1 2", "unknown command `jump`"},
                      SchlechteZeile{"resolution", "expected `resolution WIDTH`"},
                      SchlechteZeile{"resolution 0", "is not a whole number from 1 to 32767"},
                      SchlechteZeile{"resolution 800 600", "expected `resolution WIDTH`"},
                      SchlechteZeile{"key 0", "expected `key NAME`"},
                      SchlechteZeile{"key left", "expected `key NAME`"},
                      SchlechteZeile{"key Left Right", "expected `key NAME`"},
                      SchlechteZeile{"accessible tree", "`accessible` takes nothing more"},
                      SchlechteZeile{"press 1", "press X Y"},
                      SchlechteZeile{"press 1 2 3", "press X Y"},
                      SchlechteZeile{"tap 1 y", "`y` is not a whole number"},
                      SchlechteZeile{"move 32768 0", "`32768`"},
                      SchlechteZeile{"release 1.5 2", "`1.5`"},
                      SchlechteZeile{"wait -1", "`-1`"},
                      SchlechteZeile{"wait 3600001", "`3600001`"},
                      SchlechteZeile{"wait", "wait MS"},
                      SchlechteZeile{"settle 5", "`settle` takes nothing more"},
                      SchlechteZeile{"click", "expected `click ok`"},
                      SchlechteZeile{"click vor", "click vor INDEX"},
                      SchlechteZeile{"click ok now", "`click ok` takes nothing more"},
                      SchlechteZeile{"click zurueck 99999", "`99999`"},
                      SchlechteZeile{"day 7 1", "page 7 does not exist"},
                      SchlechteZeile{"day 0 1", "`0`"},
                      SchlechteZeile{"day 1 43", "`43`"},
                      SchlechteZeile{"shift 10", "`10`"},
                      SchlechteZeile{"shift 0", "`0`"},
                      SchlechteZeile{"lang", "lang CODE"},
                      SchlechteZeile{"lang e/n", "lang CODE"},
                      SchlechteZeile{"shot picture.jpg", "shot FILE.png"},
                      SchlechteZeile{"shot", "shot FILE.png"},
                      SchlechteZeile{"state now", "takes nothing more"},
                      SchlechteZeile{"today", "today YYYY-MM-DD"},
                      SchlechteZeile{"today 2023-02-29", "today YYYY-MM-DD"},
                      SchlechteZeile{"today 2024-6-1", "today YYYY-MM-DD"},
                      SchlechteZeile{"today 2024-06-01 12:00", "today YYYY-MM-DD"},
                      SchlechteZeile{"set", "set NAME VALUE"},
                      SchlechteZeile{"set Farbe 1", "unknown property `Farbe`"},
                      SchlechteZeile{"set datumstr 1", "unknown property `datumstr`"},
                      SchlechteZeile{"set DatumStr", "needs a value"},
                      SchlechteZeile{"set DatumFormat 40000", "from -32768 to 32767"},
                      SchlechteZeile{"set DatumFormat one", "from -32768 to 32767"},
                      SchlechteZeile{"set Init yes", "true or false"},
                      SchlechteZeile{"set Init 1", "true or false"},
                      SchlechteZeile{"set DatumStr \"open", "not a valid string"},
                      SchlechteZeile{"set DatumStr \"\\x\"", "not a valid string"},
                      SchlechteZeile{"set DatumStr \"\\udc00\"", "not a valid string"},
                      SchlechteZeile{"set DatumStr \"a\" b", "text after the quoted value"}));

TEST(Skript, CommentsAndBlankLinesCountButGiveNoCommand) {
  const Skript s = skriptLesen("# heading\n\n   \t\nstate # now\r\n#\nwait 20");
  ASSERT_TRUE(s.fehler.empty());
  ASSERT_EQ(s.befehle.size(), 2U);
  EXPECT_EQ(s.befehle[0].zeile, 4);
  EXPECT_EQ(s.befehle[1].zeile, 6);
  EXPECT_EQ(s.befehle[1].a, 20);
  EXPECT_TRUE(skriptLesen("").befehle.empty());
}

TEST(Skript, AUtf8ByteOrderMarkOpensTheTextOnlyAtItsStart) {
  // The `\xBF` escape ends at the "s". A word beginning with a to f would be drawn into it, so
  // such a literal would have to be split.
  const Skript s = skriptLesen("\xEF\xBB\xBFstate\r\nwait 20\n");
  ASSERT_TRUE(s.fehler.empty()) << s.fehler[0].meldung;
  ASSERT_EQ(s.befehle.size(), 2U);
  EXPECT_EQ(s.befehle[0].art, Befehlsart::State);
  EXPECT_EQ(s.befehle[0].zeile, 1);
  EXPECT_TRUE(skriptLesen("\xEF\xBB\xBF").befehle.empty());
  // Anywhere else it is a character of the line like any other.
  const Skript zweite = skriptLesen("state\n\xEF\xBB\xBFstate\n");
  // The mark sticks to the word, so the second line no longer reads as the command "state".
  ASSERT_EQ(zweite.fehler.size(), 1U);
  EXPECT_EQ(zweite.fehler[0].zeile, 2);
}

// Reading goes on past a bad line, so one run reports them all.
TEST(Skript, ReportsEveryBadLineInItsOrder) {
  const Skript s = skriptLesen("state\nfly\nstate\nshift 12\n");
  ASSERT_EQ(s.fehler.size(), 2U);
  EXPECT_EQ(s.fehler[0].zeile, 2);
  EXPECT_EQ(s.fehler[1].zeile, 4);
}

TEST(Skript, AfterTerminateOnlyTimeAndLanguageChangesRemain) {
  const Skript s = skriptLesen("terminate\nwait 100\nlang ar\nstate\nclick ok\nterminate\n");
  ASSERT_EQ(s.fehler.size(), 3U);
  EXPECT_EQ(s.fehler[0].zeile, 4);
  EXPECT_EQ(s.fehler[1].zeile, 5);
  EXPECT_EQ(s.fehler[2].zeile, 6);
  EXPECT_NE(s.fehler[0].meldung.find("terminate"), std::string::npos);
  // Good lines are kept even when others fail: "terminate", "wait" and "lang".
  EXPECT_EQ(s.befehle.size(), 3U);
}

// What a bad line echoes is escaped and cut: no terminal escape and no megabyte reach the message.
TEST(Skript, TheEchoIsEscapedAndCut) {
  // The first echoed word is over a million characters long and starts with an escape character;
  // the second is short but holds two control characters.
  const Skript s = skriptLesen("tap 1 \x1B[2J" + std::string(1'000'000, 'y') + "\n\x1B]0;x\x07 1\n");
  ASSERT_EQ(s.fehler.size(), 2u);
  for (const auto& f : s.fehler) {
    EXPECT_EQ(f.meldung.find('\x1B'), std::string::npos) << f.meldung;
    // Counts bytes, so the limit covers the fixed wording, the escapes and the multi-byte ellipsis
    // together.
    EXPECT_LT(f.meldung.size(), 400u);
  }
  // The escape character appears as the four visible characters `\x1B`, and the rest of the word
  // follows unchanged.
  EXPECT_NE(s.fehler[0].meldung.find("`\\x1B[2Jyyy"), std::string::npos) << s.fehler[0].meldung;
  // The ellipsis marks the cut and stands inside the closing backtick.
  EXPECT_NE(s.fehler[0].meldung.find("…` is not a whole number"), std::string::npos);
  // A short word is escaped but not cut, so it appears whole.
  EXPECT_NE(s.fehler[1].meldung.find("unknown command `\\x1B]0;x\\x07`"), std::string::npos)
      << s.fehler[1].meldung;
}

}  // namespace
}  // namespace pym::panel
