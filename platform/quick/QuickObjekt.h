#pragma once
// What every child object's Qt Quick item shares, as QtObjekt does for the widgets: Left, Top,
// Width and Height kept in twips exactly as set, the item placed on the nearest pixel, its own
// visibility switch, moving into another container, and the font. Each item paints itself with
// the painting it shares with its widget, so both faces show the same pixels.
#include <QFont>
#include <QQuickPaintedItem>

#include "platform/Bildfeld.h"
#include "platform/qtgui/Pixel.h"

namespace pym {

template <class Schnittstelle>
class QuickObjekt : public QQuickPaintedItem, public Schnittstelle {
 public:
  explicit QuickObjekt(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(false);
  }

  float left() const override { return links_; }
  float top() const override { return oben_; }
  float width() const override { return breite_; }
  float height() const override { return hoehe_; }
  void setLeft(float twips) override {
    links_ = twips;
    platzieren();
  }
  void setTop(float twips) override {
    oben_ = twips;
    platzieren();
  }
  void setWidth(float twips) override {
    breite_ = twips;
    platzieren();
  }
  void setHeight(float twips) override {
    hoehe_ = twips;
    platzieren();
  }

  // The object's own switch, not whether its containers are shown.
  bool visible() const override { return sichtbar_; }
  void setVisible(bool an) override {
    sichtbar_ = an;
    QQuickItem::setVisible(an);
  }

  void setContainer(Bildfeld& container) override {
    auto* ziel = dynamic_cast<QQuickItem*>(&container);
    if (!ziel) throw Laufzeitfehler::UngueltigerAufruf();
    setParent(ziel);
    setParentItem(ziel);  // on top of the container's other children, as a widget moved there
    platzieren();
  }

  float fontSize() const override { return static_cast<float>(schrift_.pointSizeF()); }
  void setFontSize(float punkte) override {
    schrift_.setPointSizeF(punkte);
    update();
  }

  // The item's pixel rectangle in its own coordinates.
  QRect pixel() const {
    return QRect(0, 0, static_cast<int>(QQuickItem::width()), static_cast<int>(QQuickItem::height()));
  }
  const QFont& schrift() const { return schrift_; }
  void setSchrift(const QFont& f) {
    schrift_ = f;
    update();
  }

 protected:
  void alsKopie(QuickObjekt& neu) const {
    neu.links_ = links_;
    neu.oben_ = oben_;
    neu.breite_ = breite_;
    neu.hoehe_ = hoehe_;
    neu.schrift_ = schrift_;
    neu.platzieren();
    neu.setVisible(false);
  }

  // Called after every change of place or size.
  virtual void geometrieGesetzt() {}

 private:
  void platzieren() {
    setX(zuPixelX(links_));
    setY(zuPixelY(oben_));
    setSize(QSizeF(zuPixelX(breite_), zuPixelY(hoehe_)));
    geometrieGesetzt();
    update();
  }

  float links_ = 0, oben_ = 0, breite_ = 0, hoehe_ = 0;
  bool sichtbar_ = true;
  QFont schrift_;
};

}  // namespace pym
