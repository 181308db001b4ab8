#include "ShiftSelectDesigner.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>

#include <ShiftSelect/PYMShiftSelect.h>

namespace pym {

ShiftSelectDesigner::ShiftSelectDesigner(QObject* parent) : QObject(parent) {}

QString ShiftSelectDesigner::name() const { return QStringLiteral("pym::PYMShiftSelect"); }
QString ShiftSelectDesigner::group() const { return QStringLiteral("Shift selection"); }
QString ShiftSelectDesigner::toolTip() const {
  return QStringLiteral("Touch-screen calendar that chooses a shift of the machine's archive");
}
QString ShiftSelectDesigner::whatsThis() const {
  return QStringLiteral("Set the archive properties, then Init, then Start; connect Ergebnis "
                        "directly to receive the choice.");
}
QString ShiftSelectDesigner::includeFile() const { return QStringLiteral("ShiftSelect/PYMShiftSelect.h"); }

// A small day-key grid with one key marked, in the control's own colours.
QIcon ShiftSelectDesigner::icon() const {
  QPixmap bild(32, 32);
  bild.fill(QColor(0xC0, 0xC0, 0xC0));
  QPainter p(&bild);
  for (int zeile = 0; zeile < 5; ++zeile)
    for (int spalte = 0; spalte < 7; ++spalte) {
      const QRect taste(1 + spalte * 4 + spalte / 4, 6 + zeile * 5, 3, 4);
      p.fillRect(taste, zeile == 2 && spalte == 3 ? QColor(0x80, 0x80, 0xFF) : QColor(Qt::white));
    }
  p.fillRect(QRect(1, 1, 30, 3), QColor(0x80, 0x80, 0x80));
  return QIcon(bild);
}

bool ShiftSelectDesigner::isContainer() const { return false; }

// In Designer the control shows the calendar it will be; a form loaded by QUiLoader, which makes its
// widgets through this plugin too but never initialises it, gets the bare control its host sets up.
QWidget* ShiftSelectDesigner::createWidget(QWidget* parent) {
  auto* s = new PYMShiftSelect(parent);
  if (designer_ != nullptr) s->Vorschau();
  return s;
}

bool ShiftSelectDesigner::isInitialized() const { return initialisiert_; }
void ShiftSelectDesigner::initialize(QDesignerFormEditorInterface* designer) {
  initialisiert_ = true;
  designer_ = designer;
}

// The control's size on the 1280 panel before Init lays it out.
QString ShiftSelectDesigner::domXml() const {
  return QStringLiteral(
      "<ui language=\"c++\">\n"
      " <widget class=\"pym::PYMShiftSelect\" name=\"shiftSelect\">\n"
      "  <property name=\"geometry\"><rect><x>0</x><y>0</y><width>771</width>"
      "<height>495</height></rect></property>\n"
      " </widget>\n"
      "</ui>\n");
}

}  // namespace pym
