#pragma once
// What every child object's Qt Quick item shares, as QtObjekt does for the widgets: Left, Top,
// Width and Height kept in twips exactly as set, the item placed on the nearest pixel, its own
// visibility switch, moving into another container, and the font. Each item paints itself with
// the painting it shares with its widget, so both faces show the same pixels; each change shows
// anew where it was and is on a picture the item is part of (QuickElement).
#include <QFont>

#include "platform/Bildfeld.h"
#include "platform/qtgui/Twiplage.h"
#include "platform/quick/QuickElement.h"

namespace pym {

template <class Schnittstelle>
class QuickObjekt : public QuickElement, public Twiplage<Schnittstelle> {
 public:
  QuickObjekt(QQuickItem* parent, const Dienste& dienste)
      : QuickElement(parent), Twiplage<Schnittstelle>(dienste) {
    setAntialiasing(false);
  }

  // The object's own switch, not whether its containers are shown.
  bool visible() const override { return sichtbar_; }
  void setVisible(bool an) override {
    flaecheNeu();
    sichtbar_ = an;
    QQuickItem::setVisible(an);
    flaecheNeu();
  }

  void setContainer(Bildfeld& container) override {
    auto* ziel = dynamic_cast<QQuickItem*>(&container);
    if (!ziel) throw Laufzeitfehler::UngueltigerAufruf();
    flaecheNeu();
    setParent(ziel);
    setParentItem(ziel);  // on top of the container's other children, as a widget moved there
    knotenNeu();
    platzieren();
    flaecheNeu();
  }

  void entladen() override {
    setVisible(false);
    deleteLater();
  }

  float fontSize() const override { return static_cast<float>(schrift_.pointSizeF()); }
  void setFontSize(float punkte) override {
    schrift_.setPointSizeF(punkte);
    update();
  }

  // The item's pixel rectangle in its own coordinates.
  QRect pixel() const {
    return QRect(0, 0, static_cast<int>(width()), static_cast<int>(height()));
  }
  const QFont& schrift() const { return schrift_; }
  void setSchrift(const QFont& f) {
    schrift_ = f;
    update();
  }

 protected:
  void alsKopie(QuickObjekt& neu) const {
    this->lageKopieren(neu);
    neu.schrift_ = schrift_;
    neu.platzieren();
    neu.setVisible(false);
  }

  // Called after every change of size.
  virtual void geometrieGesetzt() {}

 private:
  // A move only changes where the scene graph shows the content it already has; only a new size
  // paints it anew.
  void platzieren() override {
    const QRect lage = this->pixelLage();
    const QSizeF groesse(lage.width(), lage.height());
    if (lage.topLeft() == position().toPoint() && groesse == size()) return;
    flaecheNeu();
    setX(lage.x());
    setY(lage.y());
    if (groesse != size()) {
      setSize(groesse);
      geometrieGesetzt();
      update();
    }
    flaecheNeu();
  }

  bool sichtbar_ = true;
  QFont schrift_;
};

}  // namespace pym
