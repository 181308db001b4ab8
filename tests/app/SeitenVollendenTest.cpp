// The pages a Start leaves for later, against a control that builds all six in its Start: after
// each way a page out of view can be reached, every page must hold the same pixels, place, caption
// and visibility, and the controls the same state, pixels and accessibility tree.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QImage>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <memory>
#include <string>

#include "app/Zugangsbaum.h"
#include "app/Zustand.h"
#include "calendar/Kalender.h"
#include "platform/qt/QtBildfeld.h"
#include "support/Panel.h"

namespace pym::test {
namespace {

// Each acts on a control as the operator or host would; `p` gives the time.
struct Weg {
  const char* name;
  std::function<void(Panel& p, PYMShiftSelect& s)> gehen;
};

struct Fall {
  Weg weg;
  const char* vorgabe;  // the preset: its page is the start page
};

std::ostream& operator<<(std::ostream& os, const Fall& f) {
  return os << f.weg.name << " from \"" << f.vorgabe << "\"";
}

QPoint imFenster(const PYMShiftSelect& s, QPoint p) { return s.mapTo(s.window(), p); }

// The middle of the window onto the strip, in control pixels.
QPoint fenstermitte(const PYMShiftSelect& s) {
  const Oberflaeche& o = Innen::oberflaeche(s);
  return {static_cast<int>((o.FensterPic->leftTwips() + o.FensterPic->widthTwips() / 2) / 15),
          static_cast<int>((o.FensterPic->topTwips() + o.FensterPic->heightTwips() / 2) / 15)};
}

// A press in the window's middle, `schritte` moves by `weit` pixels in all, 8 ms apart, a release.
void ziehen(Panel& p, PYMShiftSelect& s, int weit, int schritte) {
  const QPoint von = fenstermitte(s);
  QTest::mousePress(s.windowHandle(), Qt::LeftButton, Qt::NoModifier, imFenster(s, von));
  QPoint bei = von;
  for (int i = 1; i <= schritte; ++i) {
    p.zeit.vergehen(8);
    bei = von + QPoint(weit * i / schritte, 0);
    QTest::mouseMove(s.windowHandle(), imFenster(s, bei));
  }
  QTest::mouseRelease(s.windowHandle(), Qt::LeftButton, Qt::NoModifier, imFenster(s, bei));
}

void tippen(PYMShiftSelect& s, const Objekt& o) {
  const auto& w = dynamic_cast<const QWidget&>(o);
  const QPoint mitte = imFenster(s, w.mapTo(&s, w.rect().center()));
  QTest::mousePress(s.windowHandle(), Qt::LeftButton, Qt::NoModifier, mitte);
  QTest::mouseRelease(s.windowHandle(), Qt::LeftButton, Qt::NoModifier, mitte);
}

int mittigeSeite(const PYMShiftSelect& s) { return panel::zustandVon(s).mittigeSeite; }

const Weg kWege[] = {
    {"a slow drag", [](Panel& p, PYMShiftSelect& s) { ziehen(p, s, -60, 6); }},
    {"a flick and its glide", [](Panel& p, PYMShiftSelect& s) { ziehen(p, s, 160, 2); }},
    {"the day key Left", [](Panel&, PYMShiftSelect& s) { QTest::keyClick(&s, Qt::Key_Left); }},
    {"the paging key PageDown", [](Panel&, PYMShiftSelect& s) { QTest::keyClick(&s, Qt::Key_PageDown); }},
    {"a tap on the back key",
     [](Panel&, PYMShiftSelect& s) {
       tippen(s, Innen::oberflaeche(s).TasteZurueck(Int16(100 * mittigeSeite(s))));
     }},
    {"a tap on the forward key",
     [](Panel&, PYMShiftSelect& s) {
       tippen(s, Innen::oberflaeche(s).TasteVor(Int16(100 * mittigeSeite(s))));
     }},
    {"a language change", [](Panel& p, PYMShiftSelect&) { p.texte.setSprache("de"); }},
    {"a read of the accessibility tree", [](Panel&, PYMShiftSelect& s) { panel::zugangsbaum(s); }},
    {"the event loop waiting",
     [](Panel&, PYMShiftSelect&) {
       QEventLoop schleife;
       QTimer::singleShot(1, &schleife, &QEventLoop::quit);
       schleife.exec();
     }},
};

class SeitenVollenden : public ::testing::TestWithParam<Fall> {
 protected:
  void SetUp() override {
    for (const char* t : {"100524", "120324", "050224"}) panel.schicht(0, t, "01");
    panel.texte.texte["de"]["@Standard.205"] = "Mai";
    panel.init();
    PYMShiftSelect& a = panel.s();
    b = std::make_unique<PYMShiftSelect>();
    b->setMaschinenBezeichnung(a.MaschinenBezeichnung());
    b->setArchivAppendix(a.ArchivAppendix());
    b->setArchivDir(a.ArchivDir());
    b->setDatumFormat(a.DatumFormat());
    b->show();
    b->setInit(true);
    fokusHalter.show();
  }

  // Start on both; the oracle builds all six pages at once and labels them as a Start labels its
  // pages, by the language change's own path.
  void starten() {
    for (PYMShiftSelect* s : {&panel.s(), b.get()}) {
      s->setDatumStr(GetParam().vorgabe);
      s->setStart(true);
    }
    alleBauen();
  }
  void alleBauen() {
    Innen::kern(*b).SeitenVollenden();
    Innen::kern(*b).VWSLangSelect_LanguageChange(0);
  }

  // Runs the way on both, each until its motion has ended.
  void gehen() {
    for (PYMShiftSelect* s : {&panel.s(), b.get()}) {
      GetParam().weg.gehen(panel, *s);
      ASSERT_TRUE(panel.zeit.bisRuhe(20000));
      // The keyboard focus is the window system's: a window of its own takes it back, so that
      // both trees say the same about it.
      fokusHalter.activateWindow();
      QCoreApplication::processEvents();
    }
  }

  int gebaut(const PYMShiftSelect& s) {
    int n = 0;
    for (const MonatInfo& m : Innen::kalender(s).monate().Monate) n += m.Erstellt ? 1 : 0;
    return n;
  }

  // The first difference between the two, empty when there is none. The tree last: reading it
  // builds the pages.
  std::string unterschied() {
    const PYMShiftSelect& a = panel.s();
    const Oberflaeche& oa = Innen::oberflaeche(a);
    const Oberflaeche& ob = Innen::oberflaeche(*b);
    for (int seite = 1; seite <= 6; ++seite) {
      const Int16 i(100 * seite);
      const std::string wo = "page " + std::to_string(seite) + ": ";
      if (oa.KalenderPic.existiert(i) != ob.KalenderPic.existiert(i)) return wo + "exists in one only";
      if (!ob.KalenderPic.existiert(i)) continue;
      const auto& pa = dynamic_cast<const QtBildfeld&>(oa.KalenderPic(i));
      const auto& pb = dynamic_cast<const QtBildfeld&>(ob.KalenderPic(i));
      if (pa.bild() != pb.bild()) return wo + "pixels";
      if (pa.leftTwips() != pb.leftTwips() || pa.visible() != pb.visible()) return wo + "place or visibility";
      if (oa.TextMonat(i).angezeigt() != ob.TextMonat(i).angezeigt()) return wo + "caption";
    }
    const std::string za = panel::zustandsZeile(panel::zustandVon(a));
    const std::string zb = panel::zustandsZeile(panel::zustandVon(*b));
    if (za != zb) return "state\n  " + za + "\n  " + zb;
    if (panel.s().grab().toImage() != b->grab().toImage()) return "pixels of the control";
    const std::string ta = panel::zugangsbaum(panel.s()), tb = panel::zugangsbaum(*b);
    if (ta != tb) return "accessibility tree\n  " + ta + "\n  " + tb;
    return {};
  }

  Panel panel;
  std::unique_ptr<PYMShiftSelect> b;
  QWidget fokusHalter;
};

TEST_P(SeitenVollenden, AfterTheWayThePagesEqualThoseOfAControlThatBuiltAllSixAtStart) {
  starten();
  ASSERT_LT(gebaut(panel.s()), 6) << "the Start left no page for later";
  gehen();
  EXPECT_EQ(gebaut(panel.s()), 6);
  EXPECT_EQ(unterschied(), "") << "after " << GetParam();
}

TEST_P(SeitenVollenden, AStartAgainAndAnInitAgainAfterTheWayStillEqualTheOracle) {
  starten();
  gehen();
  // A second Start on another preset leaves other pages for later than the first.
  for (PYMShiftSelect* s : {&panel.s(), b.get()}) s->setDatumStr(std::string(GetParam().vorgabe).empty() ? "24031201" : "");
  for (PYMShiftSelect* s : {&panel.s(), b.get()}) s->setStart(true);
  alleBauen();
  ASSERT_LT(gebaut(panel.s()), 6);
  gehen();
  EXPECT_EQ(unterschied(), "") << "Start again, then " << GetParam();
  for (PYMShiftSelect* s : {&panel.s(), b.get()}) s->setInit(true);
  starten();
  gehen();
  EXPECT_EQ(unterschied(), "") << "Init and Start again, then " << GetParam();
}

std::vector<Fall> faelle() {
  std::vector<Fall> f;
  for (const Weg& w : kWege)
    for (const char* vorgabe : {"", "24031201"}) f.push_back({w, vorgabe});
  return f;
}

INSTANTIATE_TEST_SUITE_P(Wege, SeitenVollenden, ::testing::ValuesIn(faelle()));

}  // namespace
}  // namespace pym::test
