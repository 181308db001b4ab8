#pragma once
// What every child object's widget shares: Left, Top, Width and Height kept in twips exactly as set
// (placement code reads back what it wrote, e.g. 1492.5), the widget placed on the nearest pixel,
// visibility, moving into another container, and the font size. The picture box derives from
// QtObjekt<Bildfeld>, every other kind from it through QtKind.
#include <QFont>
#include <QWidget>

#include "platform/Bildfeld.h"
#include "platform/qtgui/Twiplage.h"

namespace pym {

template <class Schnittstelle>
class QtObjekt : public QWidget, public Twiplage<Schnittstelle> {
 public:
  QtObjekt(QWidget* parent, const Dienste& dienste) : QWidget(parent), Twiplage<Schnittstelle>(dienste) {}

  // Visible is the object's own switch, not whether its containers are shown: only an explicit
  // hide makes it false.
  bool visible() const override {
    return !(testAttribute(Qt::WA_WState_ExplicitShowHide) && testAttribute(Qt::WA_WState_Hidden));
  }
  // One overrider for both Qt's and the interface's switch, so show()/hide() and Visible agree.
  void setVisible(bool an) override { QWidget::setVisible(an); }

  void setContainer(Bildfeld& container) override {
    auto* ziel = dynamic_cast<QWidget*>(&container);
    if (!ziel) throw Laufzeitfehler::UngueltigerAufruf();
    const bool sichtbar = visible();
    setParent(ziel);  // Qt hides a widget that changes its parent
    platzieren();
    if (sichtbar) show();
  }

  void entladen() override {
    hide();
    deleteLater();
  }

  // The widget's pixel rectangle and font, by the names the Qt Quick face gives them.
  QRect pixel() const { return rect(); }
  const QFont& schrift() const { return font(); }
  void setSchrift(const QFont& f) { setFont(f); }

  float fontSize() const override { return static_cast<float>(font().pointSizeF()); }
  void setFontSize(float punkte) override {
    QFont f = font();
    f.setPointSizeF(punkte);
    setFont(f);
  }

 protected:
  // Gives a new element of a control array what every kind's copy shares: place, size and font.
  // The element starts hidden.
  void alsKopie(QtObjekt& neu) const {
    this->lageKopieren(neu);
    neu.setFont(font());
    neu.platzieren();
    neu.QWidget::setVisible(false);
  }

  // Called after every change of place or size, also while hidden (when Qt defers resize events).
  virtual void geometrieGesetzt() {}

 private:
  void platzieren() override {
    setGeometry(this->pixelLage());
    geometrieGesetzt();
  }

};

}  // namespace pym
