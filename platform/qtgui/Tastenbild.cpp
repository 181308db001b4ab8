#include "platform/qtgui/Tastenbild.h"

#include <QPainter>

#include "platform/qtgui/QtBild.h"
#include "platform/qtgui/QtFarbe.h"

namespace pym {

namespace {

constexpr Farbe kFlaeche = kHellgrau;         // face
constexpr Farbe kFlaecheUnten = kHellgrau;    // face while pressed
constexpr Farbe kSchattenObenLinks = kWeiss;  // bevel of the raised key, upper left
constexpr Farbe kSchattenUntenRechts = kGrau;
constexpr int kRahmen = 2;

QImage maskieren(const QImage& bild) {
  QImage m = bild.convertToFormat(QImage::Format_ARGB32);
  const QRgb maske = zuQColor(kMaske).rgb();
  // The size read once: QImage's accessors are calls the loops could not lift themselves.
  const int breite = m.width(), hoehe = m.height();
  for (int y = 0; y < hoehe; ++y) {
    auto* zeile = reinterpret_cast<QRgb*>(m.scanLine(y));
    for (int x = 0; x < breite; ++x)
      if ((zeile[x] | 0xFF000000U) == maske) zeile[x] = qRgba(0, 0, 0, 0);
  }
  return m;
}

// Greyed: each visible pixel becomes a light grey of its brightness, so the shape stays readable
// but reads as unavailable on the light-grey face.
QImage vergrauen(const QImage& maskiert) {
  QImage g = maskiert;
  const int breite = g.width(), hoehe = g.height();
  for (int y = 0; y < hoehe; ++y) {
    auto* zeile = reinterpret_cast<QRgb*>(g.scanLine(y));
    for (int x = 0; x < breite; ++x) {
      const int v = 128 + qGray(zeile[x]) / 2;
      zeile[x] = qRgba(v, v, v, qAlpha(zeile[x]));
    }
  }
  return g;
}

}  // namespace

void Tastenbild::setPicture(const BildPtr& bild) {
  const QImage* q = qtBildVon(bild);
  maskiert_ = q ? maskieren(*q) : QImage();
  grau_ = q ? vergrauen(maskiert_) : QImage();
}

void Tastenbild::malen(QPainter& p, const QRect& r, bool aktiv, bool unten) const {
  p.fillRect(r, zuQColor(unten ? kFlaecheUnten : kFlaeche));
  const QImage& bild = aktiv ? maskiert_ : grau_;
  if (!bild.isNull()) {
    const QPoint versatz = unten ? QPoint(1, 1) : QPoint(0, 0);
    // Centred by its size in logical pixels; a picture drawn at device pixels shows them one to one.
    const QRect logisch(QPoint(0, 0), bild.deviceIndependentSize().toSize());
    p.drawImage(r.center() - logisch.center() + versatz, bild);
  }
  const QColor hell = zuQColor(unten ? kSchattenUntenRechts : kSchattenObenLinks);
  const QColor dunkel = zuQColor(unten ? kSchattenObenLinks : kSchattenUntenRechts);
  for (int i = 0; i < kRahmen; ++i) {
    const QRect ring = r.adjusted(i, i, -i, -i);
    p.fillRect(QRect(ring.topLeft(), QSize(ring.width(), 1)), hell);
    p.fillRect(QRect(ring.topLeft(), QSize(1, ring.height())), hell);
    p.fillRect(QRect(ring.left(), ring.bottom(), ring.width(), 1), dunkel);
    p.fillRect(QRect(ring.right(), ring.top() + 1, 1, ring.height() - 1), dunkel);
  }
}

}  // namespace pym
