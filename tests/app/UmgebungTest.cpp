// Which controls share an environment: two controls handed two environments share neither services
// nor the report count; the controls the public API makes, on either face, share the default one,
// so the first-call flag goes only to the first report of the thread.
#include <gtest/gtest.h>

#include <ShiftSelect/PYMShiftSelect.h>

#include <QQuickWindow>
#include <QWidget>
#include <memory>
#include <vector>

#include "platform/qt/QtBildfeld.h"
#include "platform/qt/QtFabrik.h"
#include "platform/qtgui/QtBildLader.h"
#include "platform/virtuell/VirtuelleZeit.h"
#include "shell/Steuerelement.h"
#include "shell/quick/QuickShiftSelect.h"
#include "support/Fakes.h"
#include "support/Panel.h"

namespace pym::test {
namespace {

constexpr const char* kAufloesung = "parameter<.aufloesung>";

// One environment with services of its own and a control on it, shown in a widget of its own.
struct EigenesSteuerelement {
  explicit EigenesSteuerelement(const std::string& breite) {
    variablen.werte[kAufloesung] = breite;
    variablen.werte["Ch-1.param_client<.arabisch>"] = "0";
    dateinamen.wurzel = bilderOrdner();
    Dienste& d = umgebung.dienste;
    d.variablen = &variablen;
    d.dateinamen = &dateinamen;
    d.meldung = &meldungen;
    d.bildLader = &lader;
    d.zeit = &zeit;
    d.programmOrdner = bilderOrdner();
    d.errKomponente = [this] { return std::make_unique<AufzeichnendeErrKomponente>(berichte); };
    s = std::make_unique<Steuerelement>(umgebung, *fabrik, *new QtBildfeld(&fenster));
    s->f.eintragen();
  }
  // The designer's preview: Init and Start without the archive.
  void vorschau() { s->Vorschau(); }

  std::vector<Bericht> berichte;
  SpeicherVariablen variablen;
  SpeicherDateinamen dateinamen;
  AufzeichnendeMeldung meldungen;
  QtBildLader lader;
  VirtuelleZeit zeit{Datum{2024, 5, 20}};
  Umgebung umgebung;
  QWidget fenster;
  std::unique_ptr<Fabrik> fabrik = QtFabrik();
  std::unique_ptr<Steuerelement> s;
};

TEST(Umgebung, TwoControlsOnTwoEnvironmentsShareNeitherServicesNorTheReportCount) {
  EigenesSteuerelement a("800"), b("1024");
  a.vorschau();
  b.vorschau();
  // Each read the panel width from its own services.
  EXPECT_EQ(a.umgebung.global.Aufloesung, 800);
  EXPECT_EQ(b.umgebung.global.Aufloesung, 1024);
  EXPECT_TRUE(a.berichte.empty());
  EXPECT_TRUE(b.berichte.empty());

  // A width that is no number fails a step of the control whose services give it, and only there.
  a.variablen.werte[kAufloesung] = "breit";
  a.vorschau();
  ASSERT_EQ(a.berichte.size(), 1u);
  EXPECT_EQ(a.berichte[0].prozedur, "HoleAufloesung");
  EXPECT_TRUE(a.berichte[0].erster);
  EXPECT_EQ(a.umgebung.global.ErrAnzahl, 1);
  EXPECT_TRUE(b.berichte.empty());
  EXPECT_EQ(b.umgebung.global.ErrAnzahl, 0);

  // The other control's first report is the first of its own environment.
  b.variablen.werte[kAufloesung] = "breit";
  b.vorschau();
  ASSERT_EQ(b.berichte.size(), 1u);
  EXPECT_TRUE(b.berichte[0].erster);
  EXPECT_EQ(a.berichte.size(), 1u);
}

TEST(Umgebung, ControlsMadeByThePublicApiOnEitherFaceShareTheReportCount) {
  Panel panel;  // the default environment's services, and a widget control on them
  QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
  QQuickWindow fenster;
  auto* quick = new QuickShiftSelect(fenster.contentItem());
  PYMShiftSelect zweites;

  panel.variablen.werte[kAufloesung] = "breit";
  const QString archiv = QString::fromStdString((panel.wurzel / "Archiv").string());
  const auto init = [&archiv](auto& s) {
    s.setMaschinenBezeichnung("X7");
    s.setArchivAppendix("S");
    s.setArchivDir(archiv);
    s.setInit(true);
  };
  init(panel.s());
  init(zweites);
  init(*quick);
  ASSERT_EQ(panel.berichte.size(), 3u);
  for (const Bericht& b : panel.berichte) EXPECT_EQ(b.prozedur, "HoleAufloesung");
  EXPECT_TRUE(panel.berichte[0].erster);
  EXPECT_FALSE(panel.berichte[1].erster);
  EXPECT_FALSE(panel.berichte[2].erster);
  EXPECT_EQ(Innen::kern(panel.s()).umgebung.global.ErrAnzahl, 3);
  EXPECT_EQ(&Innen::kern(zweites).umgebung, &Innen::kern(panel.s()).umgebung);
}

}  // namespace
}  // namespace pym::test
