#pragma once
// The accessibility tree's view of the Qt Quick face: the same answers as the widget face's, from
// the items (effective visibility and enabling, size and place on the screen).
#include <QQuickItem>
#include <QQuickWindow>

#include "shell/Steuerelement.h"
#include "shell/Zugaenglichkeit.h"

namespace pym {

class QuickZugang : public Zugangsgesicht {
 public:
  QuickZugang(QQuickItem& gesicht, Steuerelement& s) : gesicht_(gesicht), s_(s) {}

  Steuerelement& kern() const override { return s_; }
  QObject* objekt() const override { return &gesicht_; }
  QObject* halter() const override { return gesicht_.parentItem(); }
  bool fokus() const override { return gesicht_.hasActiveFocus(); }
  void fokussieren() override { gesicht_.forceActiveFocus(Qt::OtherFocusReason); }
  QWindow* fenster() const override { return gesicht_.window(); }
  bool gezeigt(const QObject* teil) const override {
    const auto* i = qobject_cast<const QQuickItem*>(teil);
    return i != nullptr && i->isVisible() && i->window() != nullptr && i->window()->isVisible();
  }
  bool aktiv(const QObject* teil) const override {
    const auto* i = qobject_cast<const QQuickItem*>(teil);
    return i != nullptr && i->isEnabled();
  }
  QSize groesse(const QObject* teil) const override {
    const auto* i = qobject_cast<const QQuickItem*>(teil);
    return i != nullptr ? i->size().toSize() : QSize();
  }
  QPoint aufBildschirm(const QObject* teil, QPoint p) const override {
    const auto* i = qobject_cast<const QQuickItem*>(teil);
    return i != nullptr ? i->mapToGlobal(QPointF(p)).toPoint() : QPoint();
  }

 private:
  QQuickItem& gesicht_;
  Steuerelement& s_;
};

}  // namespace pym
