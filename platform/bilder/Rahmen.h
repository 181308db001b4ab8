#pragma once
// One-pixel bevel rings, laid out pixel for pixel as the control's own key bevel: the top row and
// the left column in the upper colour, the bottom row and the right column in the lower colour; the
// top-right corner belongs to the upper colour and the bottom-left corner to the lower one.
#include <QColor>
#include <QImage>
#include <QRect>

namespace pym::bilder {

// The ring on the edge of `rechteck`; pixels outside the image are skipped.
void rahmen(QImage& bild, const QRect& rechteck, QColor oben, QColor unten);

}  // namespace pym::bilder
