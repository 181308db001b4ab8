#include "platform/qt/QtTaste.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/qt/QtBild.h"
#include "platform/qt/QtFarbe.h"
#include "platform/qt/QtSchrift.h"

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
  for (int y = 0; y < m.height(); ++y) {
    auto* zeile = reinterpret_cast<QRgb*>(m.scanLine(y));
    for (int x = 0; x < m.width(); ++x)
      if ((zeile[x] | 0xFF000000U) == maske) zeile[x] = qRgba(0, 0, 0, 0);
  }
  return m;
}

// Greyed: each visible pixel becomes a light grey of its brightness, so the shape stays readable
// but reads as unavailable on the light-grey face.
QImage vergrauen(const QImage& maskiert) {
  QImage g = maskiert;
  for (int y = 0; y < g.height(); ++y) {
    auto* zeile = reinterpret_cast<QRgb*>(g.scanLine(y));
    for (int x = 0; x < g.width(); ++x) {
      const int v = 128 + qGray(zeile[x]) / 2;
      zeile[x] = qRgba(v, v, v, qAlpha(zeile[x]));
    }
  }
  return g;
}

}  // namespace

QtTaste::QtTaste(QWidget* parent) : QtObjekt<Taste>(parent) {
  QFont f = font();
  f.setFamily(vorhandeneSchrift(kPanelSchrift));
  f.setPointSizeF(8.25);
  f.setBold(true);
  setFont(f);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);  // a pointer passing over the key is not the container's
}

void QtTaste::setPicture(BildPtr bild) {
  const QImage* q = qtBildVon(bild);
  maskiert_ = q ? maskieren(*q) : QImage();
  grau_ = q ? vergrauen(maskiert_) : QImage();
  picture_ = std::move(bild);
  update();
}

void QtTaste::setEnabled(bool an) {
  aktiv_ = an;
  QWidget::setEnabled(an);
  if (!an) {
    gehalten_ = false;
    unten_ = false;
  }
  update();
}

void QtTaste::setBildAktiv(bool an) {
  bildAktiv_ = an;
  update();
}

void QtTaste::setUnten(bool unten) {
  if (unten == unten_) return;
  unten_ = unten;
  update();
}

void QtTaste::paintEvent(QPaintEvent* /*e*/) {
  QPainter p(this);
  const QRect r = rect();
  p.fillRect(r, zuQColor(unten_ ? kFlaecheUnten : kFlaeche));
  const QImage& bild = (isEnabled() && bildAktiv_) ? maskiert_ : grau_;
  if (!bild.isNull()) {
    const QPoint versatz = unten_ ? QPoint(1, 1) : QPoint(0, 0);
    p.drawImage(r.center() - bild.rect().center() + versatz, bild);
  }
  const QColor hell = zuQColor(unten_ ? kSchattenUntenRechts : kSchattenObenLinks);
  const QColor dunkel = zuQColor(unten_ ? kSchattenObenLinks : kSchattenUntenRechts);
  for (int i = 0; i < kRahmen; ++i) {
    const QRect ring = r.adjusted(i, i, -i, -i);
    p.fillRect(QRect(ring.topLeft(), QSize(ring.width(), 1)), hell);
    p.fillRect(QRect(ring.topLeft(), QSize(1, ring.height())), hell);
    p.fillRect(QRect(ring.left(), ring.bottom(), ring.width(), 1), dunkel);
    p.fillRect(QRect(ring.right(), ring.top() + 1, 1, ring.height() - 1), dunkel);
  }
}

void QtTaste::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  gehalten_ = true;
  setUnten(true);
}

void QtTaste::mouseMoveEvent(QMouseEvent* e) {
  if (gehalten_) setUnten(rect().contains(e->position().toPoint()));
}

void QtTaste::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton || !gehalten_) return;
  gehalten_ = false;
  setUnten(false);
  if (aktiv_ && rect().contains(e->position().toPoint()) && Click) Click();
}

QtTaste* QtTaste::klonen() {
  auto* neu = new QtTaste(parentWidget());
  neu->setPicture(picture_);
  neu->setEnabled(aktiv_);
  neu->bildAktiv_ = bildAktiv_;
  alsKopie(*neu);
  return neu;
}

}  // namespace pym
