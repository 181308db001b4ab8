#pragma once
// The periodic timer on a precise QTimer, so a 20 ms interval stays 20 ms. It runs while enabled
// with an interval above 0; it may be switched off and on from its own tick.
#include <QTimer>

#include "platform/Zeit.h"

namespace pym {

class QtZeitgeber : public Zeitgeber {
 public:
  QtZeitgeber();

  void setInterval(int ms) override;
  int interval() const override { return intervall_; }
  void setEnabled(bool an) override;
  bool enabled() const override { return an_; }

 private:
  void anwenden();

  QTimer timer_;
  int intervall_ = 0;
  bool an_ = false;
};

}  // namespace pym
