#include "platform/quick/QuickVWSIndex.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/qtgui/QtMaus.h"
#include "platform/qtgui/QtSchrift.h"
#include "platform/qtgui/Textbild.h"

namespace pym {

QuickVWSIndex::QuickVWSIndex(QQuickItem* parent)
    : QuickObjekt<VWSIndex>(parent), text_([this] { update(); }) {
  QFont f = schrift();
  f.setFamily(vorhandeneSchrift(kPanelSchrift));
  f.setBold(true);
  setSchrift(f);
  setOpaquePainting(true);
  setAcceptedMouseButtons(Qt::AllButtons);
}

void QuickVWSIndex::setBackColor(Farbe f) {
  hinten_ = f;
  update();
}

void QuickVWSIndex::setFontClass(const std::string& klasse) {
  const int punkte = schriftklassePunkte(klasse);
  QFont f = schrift();
  f.setFamily(vorhandeneSchrift(kPanelSchrift));
  f.setPointSize(punkte);
  setSchrift(f);
  fontClass_ = klasse;
}

void QuickVWSIndex::setAlignment(Int16 ausrichtung) {
  if (ausrichtung < 0 || ausrichtung > 5) throw Laufzeitfehler::UngueltigerAufruf();
  ausrichtung_ = ausrichtung;
  update();
}

void QuickVWSIndex::paint(QPainter* p) {
  vwsTextMalen(*p, pixel(), schrift(), hinten_, ausrichtung_.wert(),
               QString::fromStdString(angezeigt()));
}

// Press and moves are taken, so that neither they nor the release reach the container.
void QuickVWSIndex::mousePressEvent(QMouseEvent* /*e*/) {}
void QuickVWSIndex::mouseMoveEvent(QMouseEvent* /*e*/) {}
void QuickVWSIndex::mouseReleaseEvent(QMouseEvent* e) { mausMelden(MouseUp, *e, MausArt::Taste); }

QuickVWSIndex* QuickVWSIndex::klonen() {
  auto* neu = new QuickVWSIndex(parentItem());
  neu->hinten_ = hinten_;
  neu->fontClass_ = fontClass_;
  neu->setAlignment(ausrichtung_);
  neu->setText(text_.text());
  alsKopie(*neu);
  return neu;
}

}  // namespace pym
