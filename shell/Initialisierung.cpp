// The initialisation that assigning Init runs, in five phases: stop what an earlier opening left,
// lay the control out by the panel's profile, load its pictures (or draw them for a width or
// scale factor whose pictures do not ship), place the templates and give them their pictures, then
// remember today, read the archive and lay out the six months. Every step is reported on its own
// under "InitLet" and the sequence goes on.
#include "global/MGlobal.h"
#include "core/Prozedur.h"
#include "global/Umgebung.h"
#include "platform/bilder/Bildsatz.h"
#include "platform/bilder/Masse.h"
#include "shell/Steuerelement.h"

namespace pym {

namespace {

// Every placement scales from the 1280-pixel design at 15 twips per pixel, never below 8 points.
void skalieren(Umgebung& u, Objekt& o, bool schrift, float breite = 0) {
  PosObjekt(u, o, 0, 0, 0, breite, schrift, 8, 1280, 15, 15, false);
}

BildPtr bitmap(const Dienste& d, const std::string& name, const std::string& R) {
  return d.bildLader->laden(d.programmOrdner + "/" + name + R + ".bmp");
}

void tastenbild(Taste& t, const std::optional<BildPtr>& bild) {
  if (!bild) return;
  t.setPicture(*bild);
  t.setBildAktiv(true);
}

}  // namespace

// The six pictures of the width; one whose step failed is none, and its object keeps what it
// showed.
struct Initbilder {
  std::optional<BildPtr> steuerelement, seite, links, rechts, esc, ok;
};

void Steuerelement::Anhalten(Prozedur& p) {
  // A glide under way stops where it is; the motion starts as a created control's.
  b.Anhalten(p);
  // Nothing of an earlier opening survives: no page of another month or size, no selection.
  k.Zuruecknehmen(p);
  SeitenEntladen(p, k);
}

std::optional<float> Steuerelement::Auslegen(Prozedur& p) {
  Oberflaeche& o = f.o;
  TastenRaster& r = k.raster;
  const MGlobalWerte& g = umgebung.global;
  const Dienste& d = umgebung.dienste;
  // A repeated initialisation scales from the design values, not from the last run's result; the
  // strip keeps its place among the months.
  const float streifenLinks = p.wert(0.0F, [&] { return vorhanden(o.HauptPic).leftTwips(); });
  p([&] { f.entwurfWiederherstellen(); });
  p([&] { HoleAufloesung(umgebung, 1280); });
  // At another panel width the place belongs to other pages: the strip starts where a created
  // control's does.
  const bool breiteGleich = p.wert(false, [&] { return g.Aufloesung == profil_.breite; });
  profil_ = p.wert(profil_,
                   [&] { return Profil(g.Aufloesung, d.twipsProPixelX, d.twipsProPixelY); });
  p([&] { r.RahmenBreite = profil_.rahmenBreite; });
  p([&] {
    o.UserControl->setHeightTwips(7425 * profil_.korr.y);
    o.UserControl->setWidthTwips(11565 * profil_.korr.x);
  });
  p([&] {
    r.TastenOben = profil_.tastenOben;
    r.TastenBreite = profil_.tastenBreite;
    r.TastenHoehe = profil_.tastenHoehe;
    r.TastenAbstand = profil_.tastenAbstand;
    r.Spalten.clear();
    r.Zeilen.clear();
    if (!bilder::geliefert(g.Aufloesung.wert())) {
      // A page drawn for its width has each key where the design scaled to it puts the key.
      const QSize seite = bilder::seite(bilder::skala(g.Aufloesung.wert()));
      r.aufSeite(seite.width(), seite.height(), Int16::gerundet(d.twipsProPixelX),
                 Int16::gerundet(d.twipsProPixelY));
    }
  });
  BewegungEinrichten(p);
  p([&] {
    r.SchriftNormal = Int16::gerundet(16 * profil_.korr.y);
    r.SchriftSchicht = Int16::gerundet(20 * profil_.korr.y);
  });
  if (!breiteGleich) return std::nullopt;
  return streifenLinks;
}

void Steuerelement::BewegungEinrichten(Prozedur& p) {
  p([&] { b.Einrichten(profil_.streifen); });
  p([&] {
    b.Abstimmen({30, 10, 2});
    f.o.Text1->setText("30");
    f.o.Text2->setText("10");
    f.o.Text3->setText("2");
  });
}

namespace {

// The files that ship for the width, or on any other width or scale factor the same design drawn to
// its own sizes at the screen's device pixels, so that every face and symbol fits its object to the
// pixel and stays sharp.
Initbilder BilderLaden(Prozedur& p, const Umgebung& u) {
  const MGlobalWerte& g = u.global;
  const std::string& R = g.AufloesungStr;
  const double verhaeltnis = u.dienste.pixelVerhaeltnis;
  const bool dateien = bilder::geliefert(g.Aufloesung.wert()) && verhaeltnis == 1.0;
  const auto gezeichnet = [&](BildPtr bilder::Bildsatz::*bild) {
    return bilder::gezeichneterBildsatz(g.Aufloesung.wert(), verhaeltnis).*bild;
  };
  const auto laden = [&p](auto&& bild) {
    return p.wert(std::optional<BildPtr>(), [&] { return std::optional<BildPtr>(bild()); });
  };
  const auto taste = [&](const std::string& name, BildPtr bilder::Bildsatz::*bild) {
    return laden(
        [&] { return dateien ? LadeBild(u.dienste, "Standard\\" + name + R + ".gif") : gezeichnet(bild); });
  };
  Initbilder b;
  b.steuerelement = laden([&] {
    return dateien ? bitmap(u.dienste, "ZelvoPYMShiftSelect_", R)
                   : gezeichnet(&bilder::Bildsatz::steuerelement);
  });
  b.seite = laden([&] {
    return dateien ? bitmap(u.dienste, "ZelvoPYMShiftSelectDetail_", R) : gezeichnet(&bilder::Bildsatz::seite);
  });
  b.links = taste("Left_", &bilder::Bildsatz::links);
  b.rechts = taste("Right_", &bilder::Bildsatz::rechts);
  b.esc = taste("ESC_Small_", &bilder::Bildsatz::esc);
  b.ok = taste("OK_Small_", &bilder::Bildsatz::ok);
  return b;
}

}  // namespace

void Steuerelement::InitSequenz(bool archivLesen) {
  Prozedur p(umgebung, "InitLet");
  Anhalten(p);
  const std::optional<float> streifenLinks = Auslegen(p);
  const Initbilder bilder = BilderLaden(p, umgebung);
  VorlagenPlatzieren(p, bilder, streifenLinks);
  ArchivLesen(p, archivLesen);
}

// Each object placed, then given its picture.
void Steuerelement::VorlagenPlatzieren(Prozedur& p, const Initbilder& bilder,
                                       std::optional<float> streifenLinks) {
  Oberflaeche& o = f.o;
  p([&] {
    if (bilder.steuerelement) o.UserControl->setPicture(*bilder.steuerelement);
  });
  p([&] { skalieren(umgebung, o.KalenderPic(0), false); });
  p([&] {
    if (bilder.seite) o.KalenderPic(0).setPicture(*bilder.seite);
  });
  p([&] { skalieren(umgebung, o.TasteZurueck(0), true); });
  p([&] { skalieren(umgebung, o.TextMonat(0), true); });
  p([&] { skalieren(umgebung, o.TasteVor(0), true); });
  p([&] {
    Taste& zurueck = o.TasteZurueck(0);
    VWSIndex& monat = o.TextMonat(0);
    const float B = zurueck.leftTwips() + zurueck.widthTwips();
    const float V = o.TasteVor(0).leftTwips();
    const float W = monat.widthTwips();
    monat.setLeftTwips(B + (V - B - W) / 2);
  });
  p([&] { tastenbild(o.TasteZurueck(0), bilder.links); });
  p([&] { tastenbild(o.TasteVor(0), bilder.rechts); });
  for (int i = 0; i < 7; ++i) p([&] { skalieren(umgebung, o.WoTage(i), true); });
  p([&] { skalieren(umgebung, *o.FensterPic, false); });
  p([&] {
    // On a drawn width the window leaves a whole-pixel margin either side of the centred page, as
    // its picture does, so the strip shows that page where the design scaled puts it.
    const MGlobalWerte& g = umgebung.global;
    if (bilder::geliefert(g.Aufloesung.wert())) return;
    const int breite = bilder::fenster(bilder::skala(g.Aufloesung.wert())).width();
    o.FensterPic->setWidthTwips(static_cast<float>(breite) * umgebung.dienste.twipsProPixelX);
  });
  p([&] { skalieren(umgebung, *o.HauptPic, false); });
  p([&] {
    if (streifenLinks) o.HauptPic->setLeftTwips(*streifenLinks);
  });
  p([&] { o.HauptPic->setWidthTwips(profil_.streifen.StreifenBreite()); });
  p([&] { skalieren(umgebung, *o.TasteEsc, false); });
  p([&] { skalieren(umgebung, *o.TasteOK, false); });
  p([&] { tastenbild(*o.TasteEsc, bilder.esc); });
  p([&] { tastenbild(*o.TasteOK, bilder.ok); });
  const float listenBreite = profil_.listenBreite;
  p([&] { skalieren(umgebung, *o.DatumInd, true, listenBreite); });
  for (int i = 1; i <= 9; ++i) p([&] { skalieren(umgebung, o.ZeitInd(i), true, listenBreite); });
}

void Steuerelement::ArchivLesen(Prozedur& p, bool archivLesen) {
  const Datum heute = p.wert(Datum{}, [&] { return umgebung.dienste.zeit->heute(); });
  k.Erfassen(p, heute, archivLesen);
}

}  // namespace pym
