// Which controls share an environment: two controls handed two environments share neither services
// nor the report count, and each lays out and draws its children at its own twips per pixel; the
// controls the public API makes, on either face, share the default one,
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
  explicit EigenesSteuerelement(const std::string& breite, float twipsProPixel = 15.0F) {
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
    d.twipsProPixelX = d.twipsProPixelY = twipsProPixel;
    d.errKomponente = [this] { return std::make_unique<AufzeichnendeErrKomponente>(berichte); };
    s = std::make_unique<Steuerelement>(umgebung, *fabrik, *new QtBildfeld(&fenster, umgebung.dienste));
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
  std::unique_ptr<Fabrik> fabrik = QtFabrik(umgebung.dienste);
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

// Every child widget of a previewed control, in creation order: its pixel rectangle, and for a picture
// box what it drew.
struct Kinderbild {
  std::vector<QRect> lagen;
  std::vector<QImage> bilder;
  bool operator==(const Kinderbild&) const = default;
};

Kinderbild KinderbildVon(EigenesSteuerelement& s) {
  s.vorschau();
  Kinderbild k;
  for (const QWidget* w : s.fenster.findChildren<QWidget*>()) {
    k.lagen.push_back(w->geometry());
    if (const auto* b = dynamic_cast<const QtBildfeld*>(w)) k.bilder.push_back(b->bild());
  }
  return k;
}

TEST(Umgebung, EachControlPlacesAndDrawsItsChildrenAtItsOwnTwipsPerPixel) {
  // The oracle: fresh controls whose own twips per pixel are also the default's, so it does not
  // matter which of the two a child reads.
  Dienste& standard = StandardUmgebung().dienste;
  const float vorherX = standard.twipsProPixelX, vorherY = standard.twipsProPixelY;
  standard.twipsProPixelX = standard.twipsProPixelY = 12;
  EigenesSteuerelement frisch12("800", 12);
  const Kinderbild bei12 = KinderbildVon(frisch12);
  standard.twipsProPixelX = standard.twipsProPixelY = 15;
  EigenesSteuerelement frisch15("800", 15);
  const Kinderbild bei15 = KinderbildVon(frisch15);
  ASSERT_FALSE(bei12.lagen.empty());
  ASSERT_FALSE(bei12.bilder.empty());
  EXPECT_NE(bei12.lagen, bei15.lagen);

  // Two controls on their own environments, the default at 15: B at 12 is laid out as the fresh
  // one at 12 was, A at 15 as the fresh one at 15 was.
  EigenesSteuerelement a("800", 15), b("800", 12);
  const Kinderbild vonA = KinderbildVon(a), vonB = KinderbildVon(b);
  standard.twipsProPixelX = vorherX;
  standard.twipsProPixelY = vorherY;
  EXPECT_EQ(vonB.lagen, bei12.lagen);
  EXPECT_EQ(vonB.bilder, bei12.bilder);
  EXPECT_EQ(vonA.lagen, bei15.lagen);
  EXPECT_EQ(vonA.bilder, bei15.bilder);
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
