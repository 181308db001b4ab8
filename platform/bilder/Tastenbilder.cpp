#include "platform/bilder/Tastenbilder.h"

#include <cmath>

#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPolygonF>

#include "platform/qtgui/Geraetepixel.h"

namespace pym::bilder {

namespace {

// The key's face; smoothed edges are blended towards it, so they show no fringe on the key.
const QColor kTastenflaeche(192, 192, 192);
const QColor kPfeil(44, 54, 66);
const QColor kEsc(196, 36, 36);
const QColor kOk(30, 138, 54);

// The whole number nearest to v with the parity of `bezug`, so that a length centred in `bezug`
// pixels starts and ends on whole pixels.
int mitParitaet(double v, int bezug) {
  int n = static_cast<int>(std::lround(v));
  if ((bezug - n) % 2 != 0) --n;
  return n;
}

// The form (in logical pixels) filled in `tinte` on the key face, drawn at the device pixels of
// `verhaeltnis`; every pixel that the form does not touch at all is the mask colour. A pixel's
// colour depends only on how much of it the form covers, so one ink gives at most 255 colours
// besides the mask: the picture always fits a GIF colour table.
QImage aufMaske(QSize logisch, const QPainterPath& form, QColor tinte, double verhaeltnis) {
  const QSize groesse = geraeteGroesse(logisch, verhaeltnis);
  QImage flaeche(groesse, QImage::Format_RGB32);
  flaeche.fill(kTastenflaeche);
  QImage deckung(groesse, QImage::Format_ARGB32_Premultiplied);
  deckung.fill(Qt::transparent);
  for (QImage* ziel : {&flaeche, &deckung}) {
    QPainter maler(ziel);
    maler.setRenderHint(QPainter::Antialiasing);
    maler.scale(verhaeltnis, verhaeltnis);
    maler.fillPath(form, tinte);
  }
  QImage bild(groesse, QImage::Format_RGB32);
  for (int y = 0; y < groesse.height(); ++y) {
    const auto* d = reinterpret_cast<const QRgb*>(deckung.constScanLine(y));
    const auto* f = reinterpret_cast<const QRgb*>(flaeche.constScanLine(y));
    auto* z = reinterpret_cast<QRgb*>(bild.scanLine(y));
    for (int x = 0; x < groesse.width(); ++x) z[x] = qAlpha(d[x]) == 0 ? kMaske : f[x];
  }
  bild.setDevicePixelRatio(verhaeltnis);
  return bild;
}

// A bold stroke along the points, centred in the key by its outline.
QPainterPath strich(const QPolygonF& punkte, double breite, QSize groesse) {
  QPainterPath linie;
  linie.addPolygon(punkte);
  QPainterPathStroker stift;
  stift.setWidth(breite);
  stift.setCapStyle(Qt::FlatCap);
  stift.setJoinStyle(Qt::MiterJoin);
  QPainterPath form = stift.createStroke(linie);
  const QPointF mitte(groesse.width() / 2.0, groesse.height() / 2.0);
  form.translate(mitte - form.boundingRect().center());
  return form;
}

// Two strokes crossing: the one drawn from top-left to bottom-right and the other; each is its own
// subpath so that the crossing is filled once.
QPainterPath kreuz(double seite, double breite, QSize groesse) {
  QPainterPath form = strich({QPointF(0, 0), QPointF(seite, seite)}, breite, groesse);
  form.addPath(strich({QPointF(seite, 0), QPointF(0, seite)}, breite, groesse));
  form.setFillRule(Qt::WindingFill);
  return form;
}

}  // namespace

QImage pfeilLinks(const Skala& s) {
  const QSize g = pfeilTaste(s);
  const int w = g.width();
  const int h = g.height();
  // Head and shaft edges on whole pixels keep the arrow crisp; only the slanted edges are smoothed.
  const int hoehe = mitParitaet(h * 0.66, h);
  const int breite = mitParitaet(std::min(w * 0.62, hoehe * 2.1), w);
  const int schaft = mitParitaet(hoehe * 0.44, h);
  const int kopf = static_cast<int>(std::lround(hoehe * 0.9));
  const double links = (w - breite) / 2.0;
  const double oben = (h - hoehe) / 2.0;
  const double schaftOben = (h - schaft) / 2.0;
  QPainterPath form;
  form.addPolygon(QPolygonF({QPointF(links, h / 2.0), QPointF(links + kopf, oben),
                             QPointF(links + kopf, schaftOben), QPointF(links + breite, schaftOben),
                             QPointF(links + breite, schaftOben + schaft),
                             QPointF(links + kopf, schaftOben + schaft),
                             QPointF(links + kopf, oben + hoehe)}));
  form.closeSubpath();
  return aufMaske(g, form, kPfeil, s.verhaeltnis);
}

// The mirror image, so that both keys carry the same arrow to the pixel.
QImage pfeilRechts(const Skala& s) {
  QImage bild = pfeilLinks(s).mirrored(true, false);
  bild.setDevicePixelRatio(s.verhaeltnis);
  return bild;
}

QImage kreuzEsc(const Skala& s) {
  const QSize g = kleineTaste(s);
  const double seite = std::min(g.width(), g.height()) * 0.5;
  return aufMaske(g, kreuz(seite, seite * 0.26, g), kEsc, s.verhaeltnis);
}

QImage hakenOk(const Skala& s) {
  const QSize g = kleineTaste(s);
  const double seite = std::min(g.width(), g.height()) * 0.6;
  const QPolygonF haken({QPointF(0.0, seite * 0.52), QPointF(seite * 0.36, seite * 0.86),
                         QPointF(seite, seite * 0.14)});
  return aufMaske(g, strich(haken, seite * 0.2, g), kOk, s.verhaeltnis);
}

}  // namespace pym::bilder
