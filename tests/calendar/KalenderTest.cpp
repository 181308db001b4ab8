// The calendar's state changed through its own functions and shown on a recording page view. No
// child object exists: a procedure that reached one instead of the view fails and is reported.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calendar/Kalender.h"
#include "core/Prozedur.h"
#include "support/Panel.h"

namespace pym::test {
namespace {

// What the view was asked to show, in order.
struct Aufnahme final : Seitenansicht {
  std::vector<std::string> spur;
  void TasteZeichnen(const Tastenzeichnung& z) override {
    const char* bild[] = {"pressed", "released", "unmarked", "marked"};
    spur.push_back("key " + std::to_string(z.Seite.wert()) + "/" + std::to_string(z.Taste.wert()) +
                   " " + bild[static_cast<int>(z.bild)]);
  }
  void Datum(const std::string& text) override { spur.push_back("date " + text); }
  void EintragText(Int16 t, const std::string&) override { spur.push_back("text " + n(t)); }
  void EintragMarkiert(Int16 t, bool an) override { spur.push_back("mark " + n(t) + an_(an)); }
  void EintragSichtbar(Int16 t, bool an) override { spur.push_back("show " + n(t) + an_(an)); }
  void OK(bool an) override { spur.push_back("ok" + an_(an)); }
  static std::string n(Int16 t) { return std::to_string(t.wert()); }
  static std::string an_(bool an) { return an ? " on" : " off"; }
};

// 20 May 2024; May starts on a Wednesday, so day d is key d + 3 on page 1.
constexpr int kTag13 = 16, kTag10 = 13;

class KalenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    panel.schicht(0, "130524", "01");
    panel.schicht(3, "130524", "02");  // numbered folder 3
    e.MaschinenBezeichnung = "X7";
    e.ArchivAppendix = "S";
    e.ArchivDir = (panel.wurzel / "Archiv").string();
    e.DatumFormat = 1;
    Prozedur p(k.umgebung, "Test");
    k.Erfassen(p, Datum{2024, 5, 20}, true);
    ASSERT_EQ(k.schichten().SchichtAnzahl, 2);
  }
  // The view was asked for `anfang`, then to hide and unmark entries `leerAb`..9, then OK; nothing
  // was reported.
  void erwarte(std::vector<std::string> anfang, int leerAb, bool ok) {
    for (int t = leerAb; t <= 9; ++t) {
      anfang.push_back("mark " + std::to_string(t) + " off");
      anfang.push_back("show " + std::to_string(t) + " off");
    }
    anfang.push_back(ok ? "ok on" : "ok off");
    EXPECT_EQ(ansicht.spur, anfang);
    EXPECT_TRUE(panel.berichte.empty());
  }
  // The tap on (page, key) as the selection model decides it, carried out.
  void tippen(int seite, int taste) {
    Prozedur p(k.umgebung, "Test");
    k.TippfolgeZeigen(p, Tippen(k.monate(), k.auswahl(), seite, taste, taste));
  }

  Panel panel;  // the host services and the archive's folder
  Oberflaeche o;
  Eigenschaften e;
  Aufnahme ansicht;
  Kalender k{StandardUmgebung(), o, e, ansicht};
};

TEST_F(KalenderTest, ATapSelectsAndListsTheDayThroughTheView) {
  e.DatumStr = "24051302";
  tippen(1, kTag13);
  EXPECT_EQ(k.auswahl(), (Auswahl{1, kTag13}));
  ASSERT_EQ(k.TagesAnzahl(), 2);
  erwarte({"key 1/16 marked", "date 13.05.2024", "text 1", "mark 1 off", "show 1 on", "text 2",
           "mark 2 on", "show 2 on"},
          3, true);
}

TEST_F(KalenderTest, AnotherDayUnmarksTheFirstAndEmptiesTheList) {
  tippen(1, kTag13);
  ansicht.spur.clear();
  tippen(1, kTag10);
  EXPECT_EQ(k.auswahl(), (Auswahl{1, kTag10}));
  EXPECT_EQ(k.TagesAnzahl(), 0);
  erwarte({"key 1/16 unmarked", "key 1/13 marked", "date 10.05.2024"}, 1, false);
}

TEST_F(KalenderTest, ChoosingAnEntryListsTheDayAgainWithItMarked) {
  tippen(1, kTag13);
  ansicht.spur.clear();
  k.ZeitInd_MouseUp(1);
  EXPECT_EQ(e.DatumStr, "24051301");
  erwarte({"date 13.05.2024", "text 1", "mark 1 on", "show 1 on", "text 2", "mark 2 off", "show 2 on"},
          3, true);
}

TEST_F(KalenderTest, TakingBackClearsTheSelectionTheListAndTheView) {
  tippen(1, kTag13);
  k.ZeitInd_MouseUp(2);
  ASSERT_EQ(e.ErgebnisOrdner, "3");
  ansicht.spur.clear();
  Prozedur p(k.umgebung, "Test");
  k.Zuruecknehmen(p);
  EXPECT_EQ(k.auswahl(), (Auswahl{0, 0}));
  EXPECT_EQ(k.TagesAnzahl(), 0);
  EXPECT_EQ(e.ErgebnisOrdner, "");
  erwarte({"date "}, 1, false);
}

TEST_F(KalenderTest, ThePresetSelectsItsDayAtStart) {
  e.DatumStr = "24051302";
  Prozedur p(k.umgebung, "Test");
  const Vorwahl v = k.Vorwaehlen(p);
  EXPECT_TRUE(v.gefunden);
  EXPECT_EQ(k.auswahl(), (Auswahl{1, kTag13}));
  EXPECT_TRUE(ansicht.spur.empty());  // the pages draw it when they are built
}

}  // namespace
}  // namespace pym::test
