#pragma once
// A control's look painted once into an image and shown from it until what it shows changes:
// laying out text or blending a masked picture costs many times the copy of its pixels, and a
// control is painted again whenever what lies over or under it is. `Stand` is everything the look
// depends on (text, colour, state, font, and for text the device's resolution, with operator==);
// the size and the device's pixel ratio are compared as well. The image takes the device's
// resolution, so text in it is laid out as on the device.
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <cmath>
#include <optional>

namespace pym {

template <class Stand>
class Fertigbild {
 public:
  // Shows the look for `stand` in `r` through `p`, painted anew by `zeichnen(QPainter&, QRect)`
  // (into the image at the origin) only when something it depends on changed.
  template <class Zeichnen>
  void malen(QPainter& p, const QRect& r, const Stand& stand, Zeichnen&& zeichnen) {
    const QPaintDevice* geraet = p.device();
    // The device's pixels per logical pixel: its own ratio, or the painter's scale where the
    // device is a plain image that a scene graph item paints scaled (Qt Quick).
    const QTransform t = p.deviceTransform();
    const qreal verhaeltnis = t.type() == QTransform::TxScale
                                  ? t.m11()
                                  : (geraet ? geraet->devicePixelRatioF() : 1.0);
    if (!stand_ || !(*stand_ == stand) || bild_.deviceIndependentSize().toSize() != r.size() ||
        bild_.devicePixelRatio() != verhaeltnis) {
      bild_ = QImage((QSizeF(r.size()) * verhaeltnis).toSize(), QImage::Format_RGB32);
      bild_.setDevicePixelRatio(verhaeltnis);
      if (geraet) {
        bild_.setDotsPerMeterX(static_cast<int>(std::lround(geraet->logicalDpiX() / 0.0254)));
        bild_.setDotsPerMeterY(static_cast<int>(std::lround(geraet->logicalDpiY() / 0.0254)));
      }
      QPainter q(&bild_);
      zeichnen(q, QRect(QPoint(0, 0), r.size()));
      stand_ = stand;
    }
    p.drawImage(r.topLeft(), bild_);
  }

  // Something the stand does not name changed (a new picture): paint anew next time.
  void verwerfen() { stand_.reset(); }

 private:
  QImage bild_;
  std::optional<Stand> stand_;
};

}  // namespace pym
