/*
 * Paints two kinds of caption straight through the given painter, whose font and pen stay changed
 * afterwards.
 */
#include "platform/qtgui/Textbild.h"

#include <QPainter>

#include "platform/qtgui/QtFarbe.h"

namespace pym {

void vwsTextMalen(QPainter& p, const QRect& r, const QFont& schrift, Farbe hinten, int ausrichtung,
                  const QString& text) {
  p.fillRect(r, zuQColor(hinten));
  // Absolute alignment: the forms 3..5 name the side themselves, the layout direction only sets
  // the reading order.
  static const Qt::Alignment waagrecht[6] = {Qt::AlignLeft,  Qt::AlignRight, Qt::AlignHCenter,
                                             Qt::AlignRight, Qt::AlignLeft,  Qt::AlignHCenter};
  p.setLayoutDirection(ausrichtung >= 3 ? Qt::RightToLeft : Qt::LeftToRight);
  p.setFont(schrift);
  p.setPen(Qt::black);
  // ausrichtung indexes six entries, so it must be 0 to 5. For 3, without AlignAbsolute, Qt would
  // mirror AlignRight to the left under right-to-left layout.
  p.drawText(r, static_cast<int>(waagrecht[ausrichtung] | Qt::AlignAbsolute | Qt::AlignVCenter), text);
}

// Fills no background, so what lies under the label stays visible.
void labelMalen(QPainter& p, const QRect& r, const QFont& schrift, const QString& text) {
  p.setFont(schrift);
  p.setPen(Qt::black);
  p.drawText(r, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
}

}  // namespace pym
