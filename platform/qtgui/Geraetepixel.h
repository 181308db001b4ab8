#pragma once
// Logical pixels (the layout's) to device pixels (the screen's, at its scale factor): logical pixel
// x covers the device pixels from kante(x) up to kante(x + 1), the ones whose centres it covers (a
// centre on its left edge belongs to the pixel before), as the toolkit fills a logical rectangle.
// At a scale factor of 1 both are the same.
#include <QImage>
#include <QRect>
#include <cmath>

namespace pym {

inline int kante(int logisch, qreal v) {
  return static_cast<int>(std::floor(logisch * v + 0.5));
}
inline QRect geraeteRechteck(const QRect& r, qreal v) {
  return QRect(QPoint(kante(r.left(), v), kante(r.top(), v)),
               QPoint(kante(r.right() + 1, v) - 1, kante(r.bottom() + 1, v) - 1));
}
inline QSize geraeteGroesse(QSize logisch, qreal v) {
  return {kante(logisch.width(), v), kante(logisch.height(), v)};
}

// A picture drawn in logical pixels as the screen shows it at `v`: each logical pixel becomes its
// block of device pixels, so a bevel or fill keeps its hard edge.
QImage inGeraetepixeln(const QImage& logisch, qreal v);

}  // namespace pym
