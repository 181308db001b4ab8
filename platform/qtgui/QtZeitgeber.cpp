#include "platform/qtgui/QtZeitgeber.h"

namespace pym {

QtZeitgeber::QtZeitgeber() {
  timer_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer_, &QTimer::timeout, [this] {
    if (Timer) Timer();
  });
}

void QtZeitgeber::setInterval(int ms) {
  intervall_ = ms;
  anwenden();
}

void QtZeitgeber::setEnabled(bool an) {
  if (an == an_) return;  // switching on a running timer does not restart its period
  an_ = an;
  anwenden();
}

void QtZeitgeber::anwenden() {
  if (an_ && intervall_ > 0)
    timer_.start(intervall_);
  else
    timer_.stop();
}

}  // namespace pym
