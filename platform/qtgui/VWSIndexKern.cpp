/*
 * Gives a language-bound text its colour, font and alignment and paints it. zeichnen gathers what
 * the look depends on into a Stand and hands it to fertig_ with the routine that paints it. The
 * release of a button is reported through MouseUp.
 */
#include "platform/qtgui/VWSIndexKern.h"

#include <QPainter>

#include "platform/qtgui/QtMaus.h"
#include "platform/qtgui/QtSchrift.h"
#include "platform/qtgui/Textbild.h"

namespace pym {

void VWSIndexKern::einrichten() {
  QFont f = schriftart();
  f.setFamily(vorhandeneSchrift(kPanelSchrift, f));
  f.setBold(true);
  setSchriftart(f);
  zeigerNehmen();  // a pointer passing over the caption is not the container's
}

void VWSIndexKern::setBackColor(Farbe f) {
  hinten_ = f;
  neuZeichnen();
}

void VWSIndexKern::setFontClass(const std::string& klasse) {
  // Parsed first, since a bad class raises before the font or fontClass_ is touched; LSU12 gives
  // 12.
  const int punkte = schriftklassePunkte(klasse);
  QFont f = schriftart();
  f.setFamily(vorhandeneSchrift(kPanelSchrift, f));
  f.setPointSize(punkte);
  setSchriftart(f);
  fontClass_ = klasse;
}

void VWSIndexKern::setAlignment(Int16 ausrichtung) {
  if (ausrichtung < 0 || ausrichtung > 5) throw Laufzeitfehler::UngueltigerAufruf();
  ausrichtung_ = ausrichtung;
  setRechtsNachLinks(ausrichtung.wert() >= 3);
  neuZeichnen();
}

void VWSIndexKern::zeichnen(QPainter& p) const {
  const QFont schrift = schriftart();
  // The dpi takes part because a font sized in points covers different pixels on different
  // devices; without a device it is 0.
  const Stand stand{schrift, p.device() ? p.device()->logicalDpiY() : 0, hinten_, ausrichtung_.wert(),
                    angezeigt()};
  fertig_.malen(p, flaeche(), stand, [&](QPainter& q, const QRect& r) {
    vwsTextMalen(q, r, schrift, hinten_, ausrichtung_.wert(), QString::fromStdString(angezeigt()));
  });
}

bool VWSIndexKern::zeiger(Zeigerschritt schritt, const QMouseEvent& e) {
  if (schritt == Zeigerschritt::Los) mausMelden(MouseUp, e, MausArt::Taste, dienste());
  return true;
}

VWSIndexKern* VWSIndexKern::klonen() {
  auto* neu = static_cast<VWSIndexKern*>(geschwister());
  neu->hinten_ = hinten_;
  neu->fontClass_ = fontClass_;
  neu->setAlignment(ausrichtung_);
  // Passes a text key itself, not its resolved text, so the copy registers its own listener and
  // follows language changes.
  neu->setText(text_.text());
  return neu;
}

}  // namespace pym
