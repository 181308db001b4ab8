#include "platform/qtgui/VWSIndexKern.h"

#include <QPainter>

#include "platform/qtgui/QtSchrift.h"
#include "platform/qtgui/Textbild.h"

namespace pym {

void VWSIndexKern::setBackColor(Farbe f) {
  hinten_ = f;
  neuZeichnen();
}

void VWSIndexKern::setAlignment(Int16 ausrichtung) {
  if (ausrichtung < 0 || ausrichtung > 5) throw Laufzeitfehler::UngueltigerAufruf();
  ausrichtung_ = ausrichtung;
  neuZeichnen();
}

QFont VWSIndexKern::grundschrift(QFont basis) {
  basis.setFamily(vorhandeneSchrift(kPanelSchrift));
  basis.setBold(true);
  return basis;
}

QFont VWSIndexKern::klassenschrift(QFont basis, const std::string& klasse) {
  const int punkte = schriftklassePunkte(klasse);
  basis.setFamily(vorhandeneSchrift(kPanelSchrift));
  basis.setPointSize(punkte);
  return basis;
}

void VWSIndexKern::malen(QPainter& p, const QRect& r, const QFont& schrift) const {
  const Stand stand{schrift, p.device() ? p.device()->logicalDpiY() : 0, hinten_, ausrichtung_.wert(),
                    angezeigt()};
  fertig_.malen(p, r, stand, [&](QPainter& q, const QRect& flaeche) {
    vwsTextMalen(q, flaeche, schrift, hinten_, ausrichtung_.wert(), QString::fromStdString(angezeigt()));
  });
}

void VWSIndexKern::kopieren(VWSIndexKern& neu) const {
  neu.hinten_ = hinten_;
  neu.fontClass_ = fontClass_;
  neu.setAlignment(ausrichtung_);
  neu.setText(text_.text());
}

}  // namespace pym
