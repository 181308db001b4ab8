#pragma once
// A painted item of the control in the scene graph: shown by a node of its own, or, on an item that
// shows itself and everything on it as one picture (the strip), painted into that picture. Such an
// item is one image node: a move of it only changes where the scene graph shows the image, and only
// what changes on it is painted into the image again, as the widgets paint into the window.
#include <QImage>
#include <QQuickPaintedItem>
#include <QRegion>

namespace pym {

class QuickElement : public QQuickPaintedItem {
 public:
  explicit QuickElement(QQuickItem* parent) : QQuickPaintedItem(parent) {}

  // From now on the item and everything on it are one picture.
  void alsEinBildZeigen();

  // Hides QQuickPaintedItem::update, so that a repaint an item asks for reaches the picture it is
  // painted into (an empty rectangle: the whole item).
  void update(const QRect& r = QRect());

 protected:
  QSGNode* updatePaintNode(QSGNode* alt, UpdatePaintNodeData* daten) override;

  // Shows anew where the item is or was on the picture it is part of: called before and after a
  // change of place, size, visibility or container.
  void flaecheNeu();
  // After a change of container: the item and everything on it show by nodes of their own or in
  // the picture they are now on.
  void knotenNeu();

 private:
  // The nearest item, this one or one it is on, that shows itself as one picture.
  QuickElement* einBild();
  // What of the item shows: its rectangle, with its children where it does not clip them.
  QRectF sichtbarerBereich();
  void neuMalen(const QRectF& r);
  QSGNode* bildKnoten(QSGNode* alt);

  bool einBild_ = false;
  QImage bild_;   // of this item and everything on it, in device pixels
  QRegion neu_;   // what must be painted into it anew, in the item's pixels
};

}  // namespace pym
