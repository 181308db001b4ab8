#pragma once
// What a session does the same way on either face, `Element` being the face's class of the control
// (the widget or the Qt Quick item): it holds the control until the host destroys it, destroys it
// as the host does, and reads its accessibility tree.
#include <QPointer>

#include "app/Sitzung.h"
#include "app/Zugangsbaum.h"

namespace pym::panel {

template <class Element>
class Gesichtssitzung : public Sitzung {
 public:
  using Sitzung::Sitzung;

  void beenden() override { delete steuerelement_.data(); }
  std::string zugangsbaum() override { return panel::zugangsbaum(*steuerelement_); }

 protected:
  QPointer<Element> steuerelement_;
};

}  // namespace pym::panel
