#pragma once
// The accessibility tree's view of the QWidget face: the toolkit's answers as Qt's own widget
// interface gives them. Private to the widget face.
#include <QWidget>
#include <QWindow>

#include "shell/Steuerelement.h"
#include "shell/Zugaenglichkeit.h"

namespace pym {

class WidgetZugang : public Zugangsgesicht {
 public:
  WidgetZugang(QWidget& gesicht, Steuerelement& s) : gesicht_(gesicht), s_(s) {}

  Steuerelement& kern() const override { return s_; }
  QObject* objekt() const override { return &gesicht_; }
  QObject* halter() const override { return gesicht_.parentWidget(); }
  bool fokus() const override { return gesicht_.hasFocus(); }
  void fokussieren() override { gesicht_.setFocus(Qt::OtherFocusReason); }
  QWindow* fenster() const override { return gesicht_.window()->windowHandle(); }
  bool gezeigt(const QObject* teil) const override {
    const auto* w = qobject_cast<const QWidget*>(teil);
    return w != nullptr && w->isVisible();
  }
  bool aktiv(const QObject* teil) const override {
    const auto* w = qobject_cast<const QWidget*>(teil);
    return w != nullptr && w->isEnabled();
  }
  QSize groesse(const QObject* teil) const override {
    const auto* w = qobject_cast<const QWidget*>(teil);
    return w != nullptr ? w->size() : QSize();
  }
  QPoint aufBildschirm(const QObject* teil, QPoint p) const override {
    const auto* w = qobject_cast<const QWidget*>(teil);
    return w != nullptr ? w->mapToGlobal(p) : QPoint();
  }

 private:
  QWidget& gesicht_;
  Steuerelement& s_;
};

}  // namespace pym
