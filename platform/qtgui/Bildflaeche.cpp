#include "platform/qtgui/Bildflaeche.h"

#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <tuple>

#include "platform/qtgui/Geraetepixel.h"
#include "platform/qtgui/Pixel.h"
#include "platform/qtgui/QtBild.h"
#include "platform/qtgui/QtFarbe.h"
#include "platform/qtgui/QtSchrift.h"

namespace pym {

namespace {

// Beyond this many rectangles a box without an image draws into one: the list is for a few lines.
constexpr std::size_t kFlaechenOhneBild = 64;

}  // namespace

void Bildflaeche::uebernehmen(const Bildflaeche& vorlage) {
  std::tie(groesse_, bild_, flaechen_, picture_, hinten_, vorne_) = std::tie(
      vorlage.groesse_, vorlage.bild_, vorlage.flaechen_, vorlage.picture_, vorlage.hinten_, vorlage.vorne_);
  neuzeichnen_(QRect(QPoint(0, 0), groesse_));
}

// Text is measured and drawn at the screen's twips per pixel, so its twips match the layout's.
int Bildflaeche::punkteProMeter() const {
  return static_cast<int>(std::lround(1440.0 / dienste_.twipsProPixelY / 0.0254));
}

void Bildflaeche::aufloesungSetzen(QImage& bild) const {
  const int dpm = punkteProMeter();
  if (bild.dotsPerMeterX() != dpm) bild.setDotsPerMeterX(dpm);
  if (bild.dotsPerMeterY() != dpm) bild.setDotsPerMeterY(dpm);
}

QImage Bildflaeche::neuesBild(QSize groesse) const {
  const QImage* p = qtBildVon(picture_);
  const qreal v = dienste_.pixelVerhaeltnis;
  const QSize geraet = geraeteGroesse(groesse, v);
  // An opaque picture that covers the whole image is that image, shared until drawn into.
  if (p && p->size() == geraet && p->devicePixelRatio() == v && p->format() == QImage::Format_RGB32)
    return *p;
  QImage b(geraet, QImage::Format_RGB32);
  b.setDevicePixelRatio(v);
  aufloesungSetzen(b);
  b.fill(zuQColor(hinten_));
  // A picture of logical pixels shows each as its block of device pixels, as lines are drawn.
  if (p) QPainter(&b).drawImage(0, 0, p->devicePixelRatio() == 1 && v != 1 ? inGeraetepixeln(*p, v) : *p);
  return b;
}

QImage& Bildflaeche::bildAngelegt() const {
  if (bild_.isNull()) {
    bild_ = neuesBild(groesse_);
    if (!flaechen_.empty()) {
      QPainter p(&bild_);
      for (const Flaeche& f : flaechen_) p.fillRect(f.r, QColor::fromRgb(f.farbe));
      flaechen_.clear();
    }
  }
  return bild_;
}

QImage& Bildflaeche::zeichenflaeche() {
  QImage& b = bildAngelegt();
  aufloesungSetzen(b);
  return b;
}

bool Bildflaeche::ohneBild(const QRect& r, Farbe f) {
  if (!bild_.isNull() || flaechen_.size() >= kFlaechenOhneBild) return false;
  const QRect teil = r.intersected(QRect(QPoint(0, 0), groesse_));
  if (teil.isEmpty()) return true;
  // An earlier rectangle the new one covers cannot be seen: it goes, so that drawing the same
  // lines again (at every Start) keeps the list as it was.
  std::erase_if(flaechen_, [&](const Flaeche& frueher) { return teil.contains(frueher.r); });
  flaechen_.push_back({teil, zuQColor(f).rgb()});
  return true;
}

const QImage& Bildflaeche::bild() const { return bildAngelegt(); }

void Bildflaeche::hintergrundNeu() {
  // Without a picture the background is the back colour alone, which painting fills.
  bild_ = picture_ ? neuesBild(groesse_) : QImage();
  flaechen_.clear();
  neuzeichnen_(QRect(QPoint(0, 0), groesse_));
}

void Bildflaeche::setBackColor(Farbe f) {
  hinten_ = f;
  hintergrundNeu();
}

void Bildflaeche::setPicture(BildPtr bild) {
  qtBildVon(bild);  // a foreign picture fails before anything changes
  picture_ = std::move(bild);
  hintergrundNeu();
}

void Bildflaeche::freigeben() {
  bild_ = QImage();
  flaechen_.clear();
  picture_.reset();
}

void Bildflaeche::wachsen(QSize groesse) {
  const QSize noetig = groesse_.expandedTo(groesse);
  if (noetig == groesse_) return;
  groesse_ = noetig;
  if (bild_.isNull()) return;
  // The new area shows the background; what was drawn stays where it is.
  QImage neu = neuesBild(noetig);
  QPainter(&neu).drawImage(0, 0, bild_);
  bild_ = std::move(neu);
}

void Bildflaeche::malen(QPainter& p, const QRect& r) const {
  if (!bild_.isNull()) {
    p.drawImage(r.topLeft(), bild_, geraeteRechteck(r, bild_.devicePixelRatio()));
    return;
  }
  p.fillRect(r, zuQColor(hinten_));
  for (const Flaeche& f : flaechen_)
    if (f.r.intersects(r)) p.fillRect(f.r & r, QColor::fromRgb(f.farbe));
}

void Bildflaeche::fillRect(float x1, float y1, float x2, float y2, Farbe f) {
  const int ax = zuPixelX(x1, dienste_), ay = zuPixelY(y1, dienste_), bx = zuPixelX(x2, dienste_), by = zuPixelY(y2, dienste_);
  const QRect r(QPoint(std::min(ax, bx), std::min(ay, by)), QPoint(std::max(ax, bx), std::max(ay, by)));
  if (!ohneBild(r, f)) QPainter(&zeichenflaeche()).fillRect(r, zuQColor(f));
  neuzeichnen_(r);
}

void Bildflaeche::line(float x1, float y1, float x2, float y2, Farbe f) {
  // Bresenham from the first point, stopping before the second, one pixel wide: the segments of a
  // bevel then meet without drawing a corner twice.
  int x = zuPixelX(x1, dienste_), y = zuPixelY(y1, dienste_);
  const int zx = zuPixelX(x2, dienste_), zy = zuPixelY(y2, dienste_);
  const int dx = std::abs(zx - x), dy = -std::abs(zy - y);
  const int sx = x < zx ? 1 : -1, sy = y < zy ? 1 : -1;
  const QRgb farbe = zuQColor(f).rgb();
  const QRect bereich = QRect(QPoint(x, y), QPoint(zx, zy)).normalized();
  // Straight across or down, the pixels up to the second point are a rectangle.
  if ((x == zx) != (y == zy)) {
    const QRect strich = x == zx ? QRect(x, y < zy ? y : zy + 1, 1, std::abs(zy - y))
                                 : QRect(x < zx ? x : zx + 1, y, std::abs(zx - x), 1);
    if (ohneBild(strich, f)) {
      neuzeichnen_(bereich);
      return;
    }
  }
  // Straight into the pixels: one detach for the whole line rather than one check per pixel. Each
  // logical pixel is its block of device pixels.
  QImage& bild = zeichenflaeche();
  uchar* const pixel = bild.bits();
  const qsizetype zeile = bild.bytesPerLine();
  const QRect innen(QPoint(0, 0), groesse_);
  const qreal v = bild.devicePixelRatio();
  const QRgb wert = 0xff000000U | farbe;  // as setPixel stores it in an opaque image
  int fehler = dx + dy;
  while (x != zx || y != zy) {
    if (innen.contains(x, y)) {
      for (int Y = kante(y, v); Y < kante(y + 1, v); ++Y)
        for (int X = kante(x, v); X < kante(x + 1, v); ++X)
          reinterpret_cast<QRgb*>(pixel + Y * zeile)[X] = wert;
    }
    const int doppelt = 2 * fehler;
    if (doppelt >= dy) {
      fehler += dy;
      x += sx;
    }
    if (doppelt <= dx) {
      fehler += dx;
      y += sy;
    }
  }
  neuzeichnen_(bereich);
}

void Bildflaeche::circle(float x, float y, float radius, Farbe f) {
  const QPoint mitte(zuPixelX(x, dienste_), zuPixelY(y, dienste_));
  const int r = zuPixelX(radius, dienste_);
  QPainter p(&zeichenflaeche());
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QPen(zuQColor(f), 0));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(mitte, r, r);
  neuzeichnen_(QRect(mitte - QPoint(r + 1, r + 1), mitte + QPoint(r + 1, r + 1)));
}

float Bildflaeche::textWidth(const QFont& schrift, const std::string& text) const {
  // Measured as at a pixel of the image's resolution, image or not.
  const int b = Schriftmasse::von(schrift, punkteProMeter()).breite(QString::fromStdString(text));
  return static_cast<float>(b) * dienste_.twipsProPixelX;
}

float Bildflaeche::textHeight(const QFont& schrift) const {
  // The line height of the font, whatever the characters, as the panel software measures it.
  const int h = Schriftmasse::von(schrift, punkteProMeter()).hoehe();
  return static_cast<float>(h) * dienste_.twipsProPixelY;
}

void Bildflaeche::print(const QFont& schrift, const std::string& text) {
  // The image draws text at the resolution the measures are taken at.
  QImage& bild = zeichenflaeche();
  const Schriftmasse& m = Schriftmasse::von(schrift, punkteProMeter());
  const QString t = QString::fromStdString(text);
  const QPoint links(zuPixelX(currentX_, dienste_), zuPixelY(currentY_, dienste_));
  QPainter p(&bild);
  p.setFont(schrift);
  p.setPen(zuQColor(vorne_));
  p.drawText(links + QPoint(0, m.oberlaenge()), t);
  neuzeichnen_(QRect(links, QSize(m.breite(t) + 1, m.hoehe())));
}

void Bildflaeche::bitBlt(int zielX, int zielY, int breite, int hoehe, int quelleX, int quelleY) {
  // Only the part of the source inside the image is copied, to the matching part of the target.
  QImage& bild = zeichenflaeche();
  const QRect quelle =
      QRect(quelleX, quelleY, breite, hoehe).intersected(QRect(QPoint(0, 0), groesse_));
  if (quelle.isEmpty()) return;
  const QPoint ziel(zielX + quelle.x() - quelleX, zielY + quelle.y() - quelleY);
  // Through a copy, so overlapping rectangles give what a plain block copy gives.
  QImage teil = bild.copy(geraeteRechteck(quelle, bild.devicePixelRatio()));
  teil.setDevicePixelRatio(bild.devicePixelRatio());
  QPainter p(&bild);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.drawImage(ziel, teil);
  neuzeichnen_(QRect(ziel, quelle.size()));
}

Farbe Bildflaeche::punkt(int x, int y) const {
  // Outside the image the answer is -1, as the panel software's point query gives.
  const QImage& b = bild();
  if (!QRect(QPoint(0, 0), groesse_).contains(x, y)) return 0xFFFFFFFFU;
  const qreal v = b.devicePixelRatio();
  return vonQRgb(b.pixel(kante(x, v), kante(y, v)));
}

}  // namespace pym
