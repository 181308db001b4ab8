/*
 * Draws the text box and the label with the same small font and the same painting routine; each
 * setter stores its text and asks for a repaint.
 */
#include "platform/quick/QuickTextfeld.h"

#include <QPainter>

#include "platform/qtgui/QtSchrift.h"
#include "platform/qtgui/Textbild.h"

namespace pym {

namespace {

QFont kleineSchrift(QFont f) {
  f.setFamily(vorhandeneSchrift(kPanelSchrift));
  f.setPointSizeF(8.25);
  return f;
}

}  // namespace

QuickTextfeld::QuickTextfeld(QQuickItem* parent) : QuickObjekt<Textfeld>(parent) {
  setSchrift(kleineSchrift(schrift()));
}

void QuickTextfeld::setText(const std::string& text) {
  text_ = text;
  update();
  // Raised after the text is stored, so a handler that calls text() reads the new value.
  if (Change) Change();
}

void QuickTextfeld::paint(QPainter* p) {
  p->fillRect(pixel(), Qt::white);
  // The text keeps two pixels clear on each side: a 90 by 22 item leaves it 86 by 18.
  labelMalen(*p, pixel().adjusted(2, 2, -2, -2), schrift(), QString::fromStdString(text_));
}

QuickBeschriftung::QuickBeschriftung(QQuickItem* parent) : QuickObjekt<Beschriftung>(parent) {
  setSchrift(kleineSchrift(schrift()));
}

void QuickBeschriftung::setCaption(const std::string& text) {
  caption_ = QString::fromStdString(text);
  update();
}

void QuickBeschriftung::paint(QPainter* p) { labelMalen(*p, pixel(), schrift(), caption_); }

}  // namespace pym
