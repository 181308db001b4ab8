#include "platform/quick/QuickElement.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>

#include "platform/qtgui/Geraetepixel.h"

namespace pym {

namespace {

// Every painted item under `item` asks for its scene graph node again: it makes its own, or drops
// it when it is now painted into a picture.
void alleNeu(QQuickItem& item) {
  if (auto* gemalt = qobject_cast<QQuickPaintedItem*>(&item)) gemalt->QQuickPaintedItem::update();
  for (QQuickItem* kind : item.childItems()) alleNeu(*kind);
}

// Paints `item` at `ursprung` and the shown items on it, each clipped as the scene graph clips it:
// a painted item to its rectangle, its children to it where it clips them. Only what meets
// `bereich` is painted.
void malen(QPainter& p, QQuickItem& item, QPointF ursprung, const QRectF& bereich) {
  const QRectF lage(ursprung, item.size());
  const bool trifft = lage.intersects(bereich);
  if (!trifft && item.clip()) return;
  p.save();
  if (auto* gemalt = qobject_cast<QQuickPaintedItem*>(&item); gemalt && trifft) {
    p.save();
    p.setClipRect(lage, Qt::IntersectClip);
    p.translate(ursprung);
    gemalt->paint(&p);
    p.restore();
  }
  if (item.clip()) p.setClipRect(lage, Qt::IntersectClip);
  for (QQuickItem* kind : item.childItems())
    if (kind->isVisible()) malen(p, *kind, ursprung + kind->position(), bereich);
  p.restore();
}

}  // namespace

void QuickElement::alsEinBildZeigen() {
  einBild_ = true;
  alleNeu(*this);
  update();
}

QuickElement* QuickElement::einBild() {
  for (QQuickItem* i = this; i; i = i->parentItem()) {
    auto* e = dynamic_cast<QuickElement*>(i);
    if (e && e->einBild_) return e;
  }
  return nullptr;
}

QRectF QuickElement::sichtbarerBereich() {
  return clip() ? boundingRect() : boundingRect() | childrenRect();
}

void QuickElement::update(const QRect& r) {
  QuickElement* bild = einBild();
  if (!bild) {
    QQuickPaintedItem::update(r);
    return;
  }
  if (!isVisible()) return;
  const QRectF teil = r.isNull() ? boundingRect() : QRectF(r) & boundingRect();
  bild->neuMalen(mapRectToItem(bild, teil));
}

void QuickElement::flaecheNeu() {
  QuickElement* bild = einBild();
  if (bild && bild != this && isVisible()) bild->neuMalen(mapRectToItem(bild, sichtbarerBereich()));
}

void QuickElement::knotenNeu() { alleNeu(*this); }

void QuickElement::neuMalen(const QRectF& r) {
  neu_ += r.toAlignedRect();
  QQuickItem::update();
}

QSGNode* QuickElement::updatePaintNode(QSGNode* alt, UpdatePaintNodeData* daten) {
  if (einBild_) return bildKnoten(alt);
  if (einBild()) {
    // Painted into the picture of an item it is on.
    delete alt;
    return nullptr;
  }
  return QQuickPaintedItem::updatePaintNode(alt, daten);
}

QSGNode* QuickElement::bildKnoten(QSGNode* alt) {
  const QSize logisch = boundingRect().toAlignedRect().size();
  if (logisch.isEmpty()) {
    delete alt;
    bild_ = QImage();
    return nullptr;
  }
  auto* knoten = static_cast<QSGImageNode*>(alt);
  if (!knoten) {
    knoten = window()->createImageNode();
    knoten->setOwnsTexture(true);
    knoten->setFiltering(QSGTexture::Nearest);
    neu_ = QRect(QPoint(), logisch);
  }
  const qreal v = window()->effectiveDevicePixelRatio();
  const QSize geraet = geraeteGroesse(logisch, v);
  if (bild_.size() != geraet || bild_.devicePixelRatio() != v) {
    bild_ = QImage(geraet, QImage::Format_RGB32);
    bild_.setDevicePixelRatio(v);
    neu_ = QRect(QPoint(), logisch);
  }
  neu_ &= QRect(QPoint(), logisch);
  if (!neu_.isEmpty()) {
    {
      QPainter p(&bild_);
      for (const QRect& r : neu_) {
        p.setClipRect(r);
        malen(p, *this, QPointF(), r);
      }
    }
    neu_ = QRegion();
    knoten->setTexture(window()->createTextureFromImage(bild_));
    knoten->setSourceRect(QRectF(QPointF(), geraet));
  }
  knoten->setRect(QRectF(QPointF(), logisch));
  return knoten;
}

}  // namespace pym
