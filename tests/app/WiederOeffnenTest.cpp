// Opening the calendar again: after each case's last Start the control must look and answer exactly
// as a control created afresh with the same properties, archive and date, opened once.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QTest>
#include <QWindow>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/Zustand.h"
#include "calendar/Kalender.h"
#include "platform/qt/QtBildfeld.h"
#include "support/Panel.h"

namespace pym::test {
namespace {

namespace fs = std::filesystem;

struct Fall {
  const char* name;
  int aufloesung;
  Datum heute;
  // Everything up to the last Start, which the test assigns itself.
  std::function<void(Panel&)> vorher;
};

std::ostream& operator<<(std::ostream& os, const Fall& f) { return os << f.name; }

const QImage& seitenbild(const PYMShiftSelect& s, int seite) {
  return dynamic_cast<const QtBildfeld&>(Innen::oberflaeche(s).KalenderPic(Int16(100 * seite))).bild();
}

std::string zustand(const PYMShiftSelect& s) { return panel::zustandsZeile(panel::zustandVon(s)); }

void tippen(PYMShiftSelect& s, QPoint p) {
  const QPoint imFenster = s.mapTo(s.window(), p);
  QTest::mousePress(s.windowHandle(), Qt::LeftButton, Qt::NoModifier, imFenster);
  QTest::mouseRelease(s.windowHandle(), Qt::LeftButton, Qt::NoModifier, imFenster);
}

// The first shift entry, as the panel helper finds it on its own control.
QPoint ersterEintrag(const PYMShiftSelect& s) {
  const VWSIndex& z = Innen::oberflaeche(s).ZeitInd(1);
  return {static_cast<int>((z.leftTwips() + z.widthTwips() / 2) / StandardUmgebung().dienste.twipsProPixelX),
          static_cast<int>((z.topTwips() + z.heightTwips() / 2) / StandardUmgebung().dienste.twipsProPixelY)};
}

class OpeningAgain : public ::testing::TestWithParam<Fall> {};

TEST_P(OpeningAgain, EqualsAFreshlyOpenedControl) {
  const Fall& fall = GetParam();
  PanelOptionen optionen;
  optionen.aufloesung = fall.aufloesung;
  optionen.heute = fall.heute;
  Panel p(optionen);
  fall.vorher(p);
  const QString vorgabe = p.s().DatumStr();
  p.start();

  PYMShiftSelect frisch;
  std::vector<QString> frischeErgebnisse;
  QObject::connect(&frisch, &PYMShiftSelect::Ergebnis, &frisch,
                   [&](QString& s) { frischeErgebnisse.push_back(s); }, Qt::DirectConnection);
  frisch.setMaschinenBezeichnung(p.s().MaschinenBezeichnung());
  frisch.setArchivAppendix(p.s().ArchivAppendix());
  frisch.setArchivDir(p.s().ArchivDir());
  frisch.setDatumFormat(p.s().DatumFormat());
  frisch.setDatumStr(vorgabe);
  frisch.show();
  frisch.setInit(true);
  frisch.setStart(true);
  // The pages out of view, as the control builds them once the host's event loop is idle.
  Innen::kern(frisch).SeitenVollenden();
  QCoreApplication::processEvents();

  const auto vergleichen = [&](const char* wann) {
    EXPECT_EQ(zustand(p.s()), zustand(frisch)) << wann;
    for (int seite = 1; seite <= 6; ++seite)
      EXPECT_TRUE(seitenbild(p.s(), seite) == seitenbild(frisch, seite)) << wann << ", page " << seite;
    EXPECT_TRUE(p.s().grab().toImage() == frisch.grab().toImage()) << wann << ", whole control";
  };
  vergleichen("opened");

  // The same answers (none while OK is disabled): OK as it stands, then a tap on the first day with
  // shifts of the centred page and one on its first shift.
  const auto seitherGleich = [&, schon = p.ergebnisse.size()] {
    EXPECT_EQ(std::vector<QString>(p.ergebnisse.begin() + static_cast<std::ptrdiff_t>(schon), p.ergebnisse.end()),
              frischeErgebnisse);
  };
  p.s().TasteOK_Click();
  frisch.TasteOK_Click();
  seitherGleich();
  const int seite = panel::zustandVon(frisch).mittigeSeite;
  ASSERT_GT(seite, 0);
  const MonatInfo& m = Innen::kalender(frisch).monate().Monate[seite - 1];
  int taste = 0;
  for (int c = 1; c <= m.Anzahl.wert() && taste == 0; ++c)
    if (m.Status[c - 1] == 2) taste = c;
  ASSERT_GT(taste, 0) << "every case keeps a shift on the page it opens on";
  tippen(p.s(), p.tastenMitte(seite, taste));
  tippen(frisch, p.tastenMitte(seite, taste));
  vergleichen("after a tap on a day");
  tippen(p.s(), ersterEintrag(p.s()));
  tippen(frisch, ersterEintrag(frisch));
  vergleichen("after a tap on its first shift");
  ASSERT_TRUE(Innen::oberflaeche(frisch).TasteOK->enabled());
  p.s().TasteOK_Click();
  frisch.TasteOK_Click();
  seitherGleich();

  EXPECT_TRUE(p.berichte.empty()) << p.berichte.front().beschreibung;
}

const Datum k20Mai{2024, 5, 20};

// 10 May 2024 is key 13 of page 1, 13 May key 16.
void auswahlAndererTagEsc(Panel& p) {
  p.schicht(0, "100524", "01");
  p.schicht(2, "100524", "02");
  p.schicht(0, "130524", "01");
  p.schicht(0, "150424", "01");
  p.initUndStart();
  p.tippen(p.tastenMitte(1, 13));
  p.tippen(p.schichtMitte(1));
  p.tippen(p.tastenMitte(1, 16));
  p.s().TasteEsc_Click();
}

// A shift of numbered folder 3 chosen and reported, so the control holds that folder.
void ordnerschichtMitOk(Panel& p) {
  p.schicht(3, "100524", "01");
  p.schicht(0, "130524", "01");
  p.initUndStart();
  p.tippen(p.tastenMitte(1, 13));
  p.tippen(p.schichtMitte(1));
  p.s().TasteOK_Click();
  ASSERT_EQ(p.ergebnisse.back(), "3");
}

const Fall kFaelle[] = {
    {"AChoiceAnotherDayAndEscThenInitAndStart", 1280, k20Mai,
     [](Panel& p) {
       auswahlAndererTagEsc(p);
       p.init();
     }},
    {"AChoiceAnotherDayAndEscThenInitAndStart800", 800, k20Mai,
     [](Panel& p) {
       auswahlAndererTagEsc(p);
       p.init();
     }},
    {"AChoiceAnotherDayAndEscThenInitAndStart1024", 1024, k20Mai,
     [](Panel& p) {
       auswahlAndererTagEsc(p);
       p.init();
     }},
    {"AChoiceAnotherDayAndEscThenStartAlone", 1280, k20Mai, auswahlAndererTagEsc},
    // Today's key marked, then another day: a fresh control draws today's key plain.
    {"TodayMarkedThenAnotherDayThenStartAlone", 1280, k20Mai,
     [](Panel& p) {
       p.schicht(0, "200524", "01");
       p.schicht(0, "130524", "01");
       p.initUndStart();
       p.tippen(p.tastenMitte(1, 23));
       p.tippen(p.tastenMitte(1, 16));
     }},
    {"ASecondStartWithANewPreset", 1280, k20Mai,
     [](Panel& p) {
       p.schicht(0, "100524", "01");
       p.schicht(0, "150424", "01");
       p.initUndStart("24051001");
       p.s().setDatumStr("24041501");
     }},
    {"AMachineChangeAfterOkOnAFolderShift", 1280, k20Mai,
     [](Panel& p) {
       ordnerschichtMitOk(p);
       // The other machine has a shift of the same name in the archive folder.
       p.optionen.maschine = "Y8";
       p.schicht(0, "100524", "01");
       p.schicht(0, "170524", "01");
       p.init();
     }},
    // The choice's folder belongs to that opening: a fresh control with the same preset reports
    // the shift's identifier.
    {"OkOnAFolderShiftThenStartAlone", 1280, k20Mai, ordnerschichtMitOk},
    {"TheFolderShiftMovedIntoTheArchive", 1280, k20Mai,
     [](Panel& p) {
       ordnerschichtMitOk(p);
       fs::rename(p.wurzel / "ZelvoPYM" / "Shift.3" / "HX7S100524_01.CSV",
                  p.wurzel / "Archiv" / "HX7S100524_01.CSV");
       p.init();
     }},
    {"TheMonthChangesFromThe31stToThe1st", 1280, Datum{2024, 5, 31},
     [](Panel& p) {
       p.schicht(0, "310524", "01");
       p.schicht(0, "150524", "01");
       p.schicht(0, "311223", "01");
       p.initUndStart("24053101");
       p.zeit.setHeute({2024, 6, 1});
       p.schicht(0, "010624", "01");
       p.init();
     }},
    {"AShiftFileAddedAndOneRemoved", 1280, k20Mai,
     [](Panel& p) {
       const fs::path weg = p.schicht(0, "100524", "01");
       p.schicht(0, "130524", "01");
       p.initUndStart("24051301");
       p.tippen(p.tastenMitte(1, 13));
       p.schicht(0, "170524", "01");
       fs::remove(weg);
       p.init();
     }},
};

INSTANTIATE_TEST_SUITE_P(Cases, OpeningAgain, ::testing::ValuesIn(kFaelle),
                         [](const ::testing::TestParamInfo<Fall>& i) { return i.param.name; });

}  // namespace
}  // namespace pym::test
