/*
 * Keeps the text of a text box and of a label and paints both through labelMalen in a small font
 * set by einrichten.
 */
#include "platform/qtgui/Textfeldkern.h"

#include <QPainter>

#include "platform/qtgui/QtSchrift.h"
#include "platform/qtgui/Textbild.h"

namespace pym {

namespace {

QFont kleineSchrift(QFont f) {
  f.setFamily(vorhandeneSchrift(kPanelSchrift, f));
  f.setPointSizeF(8.25);
  return f;
}

}  // namespace

void Textfeldkern::einrichten() { setSchriftart(kleineSchrift(schriftart())); }

void Textfeldkern::setText(const std::string& text) {
  text_ = text;
  textZeigen();
  if (Change) Change();
}

// Skips textZeigen, since the editor already shows this text; Change runs after text_ is set, so a
// handler reads the new value.
void Textfeldkern::eingegeben(const std::string& text) {
  text_ = text;
  if (Change) Change();
}

void Textfeldkern::zeichnen(QPainter& p) const {
  p.fillRect(flaeche(), Qt::white);
  // The inset of 2 leaves 96 by 16 pixels for text in a 100 by 20 face.
  labelMalen(p, flaeche().adjusted(2, 2, -2, -2), schriftart(), QString::fromStdString(text_));
}

void Beschriftungskern::einrichten() { setSchriftart(kleineSchrift(schriftart())); }

void Beschriftungskern::setCaption(const std::string& text) {
  caption_ = QString::fromStdString(text);
  neuZeichnen();
}

void Beschriftungskern::zeichnen(QPainter& p) const {
  labelMalen(p, flaeche(), schriftart(), caption_);
}

}  // namespace pym
