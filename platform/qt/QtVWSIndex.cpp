#include "platform/qt/QtVWSIndex.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cctype>

#include "platform/qt/QtFarbe.h"
#include "platform/qt/QtMaus.h"
#include "platform/qt/QtSchrift.h"

namespace pym {

namespace {

bool ziffern(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
}

// "@" + group + "." + number; anything else is shown as it stands.
bool istSchluessel(const std::string& t) {
  if (t.size() < 4 || t[0] != '@') return false;
  const auto punkt = t.rfind('.');
  return punkt != std::string::npos && punkt > 1 && ziffern(t.substr(punkt + 1));
}

}  // namespace

QtVWSIndex::QtVWSIndex(QWidget* parent) : QtObjekt<VWSIndex>(parent) {
  QFont f = font();
  f.setFamily(vorhandeneSchrift(kPanelSchrift));
  f.setBold(true);
  setFont(f);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);  // a pointer passing over the caption is not the container's
}

void QtVWSIndex::setText(const std::string& text) {
  text_ = text;
  anmeldung_.reset();
  if (istSchluessel(text_) && dienste().texte)
    anmeldung_ = dienste().texte->beiSprachwechsel([this] { aufloesen(); });
  aufloesen();
}

void QtVWSIndex::aufloesen() {
  TextSpeicher* texte = dienste().texte;
  std::string neu = istSchluessel(text_) ? (texte ? texte->text(text_) : std::string()) : text_;
  // A day list sets every entry again on each tap, mostly to the text it already shows.
  if (neu == angezeigt_) return;
  angezeigt_ = std::move(neu);
  update();
}

void QtVWSIndex::setBackColor(Farbe f) {
  hinten_ = f;
  update();
}

void QtVWSIndex::setFontClass(const std::string& klasse) {
  const std::string punkte = klasse.size() > 3 ? klasse.substr(3) : std::string();
  if (!klasse.starts_with("LSU") || !ziffern(punkte) || punkte.size() > 3 || std::stoi(punkte) < 1)
    throw Laufzeitfehler::UngueltigerAufruf();
  QFont f = font();
  f.setFamily(vorhandeneSchrift(kPanelSchrift));
  f.setPointSize(std::stoi(punkte));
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
  p.fillRect(rect(), zuQColor(hinten_));
  // Absolute alignment: the forms 3..5 name the side themselves, the layout direction only sets
  // the reading order.
  static const Qt::Alignment waagrecht[6] = {Qt::AlignLeft,  Qt::AlignRight, Qt::AlignHCenter,
                                             Qt::AlignRight, Qt::AlignLeft,  Qt::AlignHCenter};
  p.setPen(Qt::black);
  p.drawText(rect(), static_cast<int>(waagrecht[ausrichtung_.wert()] | Qt::AlignAbsolute | Qt::AlignVCenter),
             QString::fromStdString(angezeigt_));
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
  neu->setText(text_);
  alsKopie(*neu);
  return neu;
}

}  // namespace pym
