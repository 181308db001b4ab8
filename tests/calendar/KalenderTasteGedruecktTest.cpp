// The day list, the marking of the chosen shift and the OK key, from a day tap to what OK reports.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "Seitenpixel.h"
#include "calendar/Kalender.h"
#include "support/KalenderInnen.h"
#include "support/Panel.h"

namespace pym::test {
namespace {

// The panel's date is 20 May 2024; May starts on a Wednesday, so day d is key d + 3 on page 1.
int maiTaste(int tag) { return tag + 3; }

// Builds shifts in a panel's archive, starts the control and checks the list that a selected day
// produces. The tests set the selection, let the calendar list the day, choose entries through
// ZeitInd_MouseUp and read the outcome from the controls, the host's results and its reports.
// Shifts have to be created before initUndStart, which takes them in. The chosen shift outlives a
// change of day, so the order of selections within a test matters.
class KalenderTasteGedruecktTest : public ::testing::Test {
 protected:
  void SetUp() override { panel = std::make_unique<Panel>(); }
  Kalender& k() { return Innen::kalender(panel->s()); }
  const Oberflaeche& o() { return k().o; }

  void waehleTag(int seite, int taste) {
    // The selection is set directly, without a tap or a glide, because KalenderTasteGedrueckt
    // takes the day to list from it.
    KalenderInnen::waehlen(k(), {seite, taste});
    k().KalenderTasteGedrueckt();
  }
  int sichtbar() {
    int n = 0;
    // Goes through all nine entries and not just TagesAnzahl, so an entry left visible from a
    // longer list would be counted.
    for (int t = 1; t <= 9; ++t) n += o().ZeitInd(t).visible() ? 1 : 0;
    return n;
  }
  bool markiert(int t) { return o().ZeitInd(t).backColor() == kHellblau; }
  bool okAn() { return o().TasteOK->enabled(); }
  QString ok() {
    panel->s().TasteOK_Click();
    // Results pile up in the panel, so this is the latest one; a test that expects no new result
    // has to compare the count instead.
    return panel->ergebnisse.empty() ? QString("<none>") : panel->ergebnisse.back();
  }

  std::unique_ptr<Panel> panel;
};

TEST_F(KalenderTasteGedruecktTest, ADayWithoutShifts) {
  panel->schicht(0, "100524", "01");
  panel->initUndStart();
  waehleTag(1, maiTaste(5));
  EXPECT_EQ(o().DatumInd->text(), "05.05.2024");
  EXPECT_EQ(k().TagesAnzahl(), 0);
  EXPECT_EQ(sichtbar(), 0);
  EXPECT_FALSE(okAn());
}

TEST_F(KalenderTasteGedruecktTest, TheDateInTheThreeFormats) {
  panel->initUndStart();
  struct Fall {
    int format;
    const char* text;
  } const faelle[] = {{1, "05.03.2024"}, {2, "2024/03/05"}, {0, "03-05-2024"}, {3, "03-05-2024"}};
  // March 2024 is page 3 and starts on a Friday: the 5th is key 10.
  for (const auto& f : faelle) {
    // Changing the format is followed by a new selection, since the caption is read after the day
    // has been listed again. Format 3 gives the same layout as 0.
    panel->s().setDatumFormat(f.format);
    waehleTag(3, 10);
    EXPECT_EQ(o().DatumInd->text(), f.text) << "format " << f.format;
  }
}

TEST_F(KalenderTasteGedruecktTest, AFolderPresetMarksEveryEntryOfTheFolder) {
  panel->schicht(3, "150524", "01", "S;06:00:00;14:00:00;");
  panel->schicht(3, "150524", "02", "S;14:00:00;22:00:00;");
  panel->schicht(0, "150524", "03", "S;22:00:00;06:00:00;");
  // The preset names folder 3 and no shift, yet it selects the 15th, key 18, because that folder's
  // shifts lie on this day. Entries 1 and 2 come from folder 3 and are marked; entry 3 comes from
  // folder 0 and is not.
  panel->initUndStart("3");
  EXPECT_EQ(k().auswahl().Seite, 1);
  EXPECT_EQ(k().auswahl().Taste, maiTaste(15));
  ASSERT_EQ(k().TagesAnzahl(), 3);
  EXPECT_EQ(o().ZeitInd(1).text(), "06:00:00-14:00:00");
  EXPECT_EQ(o().ZeitInd(2).text(), "14:00:00-22:00:00");
  EXPECT_EQ(o().ZeitInd(3).text(), "22:00:00-06:00:00");
  EXPECT_TRUE(markiert(1));
  EXPECT_TRUE(markiert(2));
  EXPECT_FALSE(markiert(3));
  EXPECT_EQ(o().ZeitInd(3).backColor(), kHellgrau);
  EXPECT_EQ(sichtbar(), 3);
  EXPECT_TRUE(okAn());
  EXPECT_TRUE(o().TasteOK->bildAktiv());
  EXPECT_EQ(ok(), "3");
}

TEST_F(KalenderTasteGedruecktTest, TheSameShiftInTwoFolders) {
  // Both shifts agree in date, number and times and differ only in the folder, so the texts cannot
  // tell them apart.
  panel->schicht(2, "100524", "01", "S;06:00:00;14:00:00;");
  panel->schicht(0, "100524", "01", "S;06:00:00;14:00:00;");
  panel->initUndStart();
  waehleTag(1, maiTaste(10));
  ASSERT_EQ(k().TagesAnzahl(), 2);
  EXPECT_EQ(o().ZeitInd(1).text(), o().ZeitInd(2).text());
  EXPECT_FALSE(okAn());

  // Table order keeps the scan order: the numbered folder comes first.
  k().ZeitInd_MouseUp(1);
  EXPECT_TRUE(markiert(1) && markiert(2));
  EXPECT_TRUE(okAn());
  EXPECT_EQ(ok(), "2");

  // The marks stay as they were, but the result changes: entry 1 reported its folder, 2, while
  // entry 2 outside the numbered folders reports date and number, 240510 followed by 01.
  k().ZeitInd_MouseUp(2);
  EXPECT_TRUE(markiert(1) && markiert(2));
  EXPECT_EQ(panel->s().DatumStr(), "24051001");
  EXPECT_EQ(ok(), "24051001");
}

TEST_F(KalenderTasteGedruecktTest, AtMostNineShiftsOfADay) {
  // The numbers are created out of order, so the ascending list below can only come from sorting.
  // Of the twelve, 10, 11 and 12 fall off the end.
  for (int n : {12, 3, 7, 1, 10, 5, 9, 2, 11, 4, 8, 6}) {
    const std::string nn = (n < 10 ? "0" : "") + std::to_string(n);
    panel->schicht(0, "070524", nn, "S;" + nn + ":00:00;" + nn + ":30:00;");
  }
  panel->initUndStart();
  waehleTag(1, maiTaste(7));
  ASSERT_EQ(k().TagesAnzahl(), 9);
  EXPECT_EQ(sichtbar(), 9);
  for (int t = 1; t <= 9; ++t) {
    const std::string nn = "0" + std::to_string(t);
    EXPECT_EQ(o().ZeitInd(t).text(), nn + ":00:00-" + nn + ":30:00") << "entry " << t;
    // Entries count from 1 and TagesSchichten from 0, so entry 9 is element 8.
    EXPECT_EQ(k().TagesSchichten()[t - 1].Nummer, nn);
  }
  k().ZeitInd_MouseUp(9);
  EXPECT_EQ(panel->s().DatumStr(), "24050709");
}

TEST_F(KalenderTasteGedruecktTest, LeftOutShiftsAreReportedOnceEachTimeTheDayIsListed) {
  for (int n = 1; n <= 12; ++n)
    panel->schicht(n % 2 ? 0 : 5, "070524", (n < 10 ? "0" : "") + std::to_string(n));
  for (int n = 1; n <= 9; ++n) panel->schicht(0, "080524", "0" + std::to_string(n));
  panel->initUndStart();
  ASSERT_TRUE(panel->berichte.empty());

  // Twelve shifts less the nine that fit leave the 3 in the text; 240507 is the day as year, month
  // and day. The last member is not compared by pruefe.
  const Bericht erwartet{9,
                         "Subscript out of range: the day list holds 9 shifts, 3 more shifts of "
                         "240507 were left out",
                         "ZelvoPYMShiftSelect", "KalenderTasteGedrückt", false};
  // The count is the total since the start, as the reports are not cleared in between: an
  // unchanged number proves that a step added none.
  auto pruefe = [&](std::size_t anzahl) {
    ASSERT_EQ(panel->berichte.size(), anzahl);
    const Bericht& b = panel->berichte.back();
    EXPECT_EQ(b.nummer, erwartet.nummer);
    EXPECT_EQ(b.beschreibung, erwartet.beschreibung);
    EXPECT_EQ(b.quelle, erwartet.quelle);
    EXPECT_EQ(b.prozedur, erwartet.prozedur);
  };
  waehleTag(1, maiTaste(7));
  EXPECT_EQ(k().TagesAnzahl(), 9);
  pruefe(1);
  // A tap on an entry shows the same list again: not a new listing.
  k().ZeitInd_MouseUp(2);
  EXPECT_TRUE(markiert(2));
  k().ZeitInd_MouseUp(5);
  EXPECT_TRUE(markiert(5));
  pruefe(1);
  waehleTag(1, maiTaste(8));  // exactly nine: nothing left out
  EXPECT_EQ(k().TagesAnzahl(), 9);
  pruefe(1);
  // Coming back from another day is a new listing, so the same three shifts are reported a second
  // time.
  waehleTag(1, maiTaste(7));
  pruefe(2);
}

TEST_F(KalenderTasteGedruecktTest, LettersInTheShiftNumber) {
  panel->schicht(0, "130524", "A1", "S;14:00:00;22:00:00;");
  panel->schicht(2, "130524", "01", "S;06:00:00;14:00:00;");
  panel->schicht(0, "130524", "0B", "S;10:00:00;18:00:00;");
  panel->schicht(0, "130524", "a1", "S;22:00:00;06:00:00;");
  panel->initUndStart();
  // Status counts from 0, so key 16 of the 13th is element 15. Page 1 is element 0 of Monate in
  // the same way.
  EXPECT_TRUE(k().monate().Monate[0].Status[maiTaste(13) - 1] > 0);  // a shift day
  waehleTag(1, maiTaste(13));
  ASSERT_EQ(k().TagesAnzahl(), 4);
  // By character code: digits before capitals before small letters.
  EXPECT_EQ(o().ZeitInd(1).text(), "06:00:00-14:00:00");
  EXPECT_EQ(o().ZeitInd(2).text(), "10:00:00-18:00:00");
  EXPECT_EQ(o().ZeitInd(3).text(), "14:00:00-22:00:00");
  EXPECT_EQ(o().ZeitInd(4).text(), "22:00:00-06:00:00");
  k().ZeitInd_MouseUp(3);
  EXPECT_EQ(panel->s().DatumStr(), "240513A1");
  EXPECT_TRUE(markiert(3));
  // A1 and a1 are different shifts: choosing one must not mark the other, so the comparison has to
  // respect case.
  EXPECT_FALSE(markiert(4));
  EXPECT_EQ(ok(), "240513A1");
  EXPECT_TRUE(panel->berichte.empty());
}

TEST_F(KalenderTasteGedruecktTest, AnotherDayAfterAChoice) {
  panel->schicht(0, "100524", "01");
  panel->schicht(0, "110524", "01");
  panel->schicht(0, "110524", "02");
  panel->initUndStart();
  waehleTag(1, maiTaste(10));
  k().ZeitInd_MouseUp(1);
  ASSERT_TRUE(okAn());

  // The choice of 24051001 is still held here, but neither shift of the 11th matches it, so
  // nothing is marked and OK goes off. Selecting the 10th again finds the match and turns OK on
  // without another choice.
  waehleTag(1, maiTaste(11));
  EXPECT_EQ(sichtbar(), 2);
  EXPECT_FALSE(markiert(1));
  EXPECT_FALSE(markiert(2));
  EXPECT_FALSE(okAn());
  EXPECT_FALSE(o().TasteOK->bildAktiv());

  waehleTag(1, maiTaste(10));
  EXPECT_EQ(sichtbar(), 1);
  EXPECT_TRUE(markiert(1));
  EXPECT_EQ(o().ZeitInd(2).backColor(), kHellgrau) << "a hidden entry is left grey";
  EXPECT_TRUE(okAn());
  EXPECT_EQ(ok(), "24051001");
}

TEST_F(KalenderTasteGedruecktTest, AnUnreadableFileIsReportedAndListedAllTheSame) {
  const auto pfad = panel->schicht(0, "100524", "01");
  panel->schicht(0, "100524", "02", "S;07:00:00;15:00:00;");
  panel->initUndStart();
  // The file goes after the start has recorded the shift, so only the later reading of its times
  // can fail. The entry keeps its place with an empty text, and the second shift is still read.
  std::filesystem::remove(pfad);
  panel->berichte.clear();
  waehleTag(1, maiTaste(10));
  ASSERT_EQ(k().TagesAnzahl(), 2);
  EXPECT_TRUE(o().ZeitInd(1).visible());
  EXPECT_EQ(o().ZeitInd(1).text(), "");
  EXPECT_EQ(o().ZeitInd(2).text(), "07:00:00-15:00:00");
  ASSERT_FALSE(panel->berichte.empty());
  EXPECT_EQ(panel->berichte.front().prozedur, "KalenderTasteGedrückt");
}

TEST_F(KalenderTasteGedruecktTest, OnlyListedEntriesCanBeChosen) {
  panel->schicht(0, "100524", "01");
  panel->schicht(0, "100524", "02");
  panel->schicht(0, "110524", "01");
  panel->initUndStart();
  waehleTag(1, maiTaste(10));
  // The second selection shortens the list from two entries to one, which puts slot 2 beyond the
  // end. Choosing it must leave DatumStr empty and report error 9.
  waehleTag(1, maiTaste(11));
  panel->berichte.clear();
  // Slot 2 still holds the second shift of the 10th; it is not on the list of the 11th.
  k().ZeitInd_MouseUp(2);
  EXPECT_EQ(panel->s().DatumStr(), "");
  EXPECT_FALSE(okAn());
  ASSERT_FALSE(panel->berichte.empty());
  EXPECT_EQ(panel->berichte.front().nummer, 9);
  EXPECT_EQ(panel->berichte.front().prozedur, "ZeitInd_MouseUp");
}

}  // namespace
}  // namespace pym::test
