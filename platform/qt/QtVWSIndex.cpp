#include "platform/qt/QtVWSIndex.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/qtgui/Textbild.h"
#include "platform/qtgui/QtMaus.h"
#include "platform/qtgui/QtSchrift.h"

namespace pym {

QtVWSIndex::QtVWSIndex(QWidget* parent)
    : QtObjekt<VWSIndex>(parent), text_([this] { update(); }) {
  QFont f = font();
  f.setFamily(vorhandeneSchrift(kPanelSchrift));
  f.setBold(true);
  setFont(f);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);  // a pointer passing over the caption is not the container's
}

void QtVWSIndex::setText(const std::string& text) { text_.setText(text); }

void QtVWSIndex::setBackColor(Farbe f) {
  hinten_ = f;
  update();
}

void QtVWSIndex::setFontClass(const std::string& klasse) {
  const int punkte = schriftklassePunkte(klasse);
  QFont f = font();
  f.setFamily(vorhandeneSchrift(kPanelSchrift));
  f.setPointSize(punkte);
  setFont(f);
  fontClass_ = klasse;
}

void QtVWSIndex::setAlignment(Int16 ausrichtung) {
  if (ausrichtung < 0 || ausrichtung > 5) throw Laufzeitfehler::UngueltigerAufruf();
  ausrichtung_ = ausrichtung;
  setLayoutDirection(ausrichtung.wert() >= 3 ? Qt::RightToLeft : Qt::LeftToRight);
  update();
}

void QtVWSIndex::paintEvent(QPaintEvent* /*e*/) {
  QPainter p(this);
  vwsTextMalen(p, rect(), font(), hinten_, ausrichtung_.wert(), QString::fromStdString(angezeigt()));
}

// Press and moves are taken, so that neither they nor the release reach the container.
void QtVWSIndex::mousePressEvent(QMouseEvent* /*e*/) {}
void QtVWSIndex::mouseMoveEvent(QMouseEvent* /*e*/) {}
void QtVWSIndex::mouseReleaseEvent(QMouseEvent* e) { mausMelden(MouseUp, *e, MausArt::Taste); }

QtVWSIndex* QtVWSIndex::klonen() {
  auto* neu = new QtVWSIndex(parentWidget());
  neu->hinten_ = hinten_;
  neu->fontClass_ = fontClass_;
  neu->setAlignment(ausrichtung_);
  neu->setText(text_.text());
  alsKopie(*neu);
  return neu;
}

}  // namespace pym
