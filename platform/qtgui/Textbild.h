#pragma once
// How the captions look, whatever shows them, so that both faces draw the same pixels.
#include <QFont>
#include <QRect>
#include <QString>

#include "platform/Farbe.h"

class QPainter;

namespace pym {

// A language-bound text: its back colour, the text in black, centred vertically. Alignment 0 left,
// 1 right, 2 centre; 3, 4, 5 read right to left and align right, left, centre.
void vwsTextMalen(QPainter& p, const QRect& r, const QFont& schrift, Farbe hinten, int ausrichtung,
                  const QString& text);

// A label: its caption on the container's background, left and top aligned, wrapped at words.
void labelMalen(QPainter& p, const QRect& r, const QFont& schrift, const QString& text);

}  // namespace pym
