#pragma once
// The modal message box with an OK button, titled with the application's name; on a platform
// without a display the message goes to standard error instead.
#include <QGuiApplication>
#include <QString>
#include <string>
#include <utility>

#include "platform/Host.h"

namespace pym {

class QtMeldung : public Meldung {
 public:
  explicit QtMeldung(QString plattform = QGuiApplication::platformName())
      : plattform_(std::move(plattform)) {}
  void zeigen(const std::string& text) override;

 private:
  QString plattform_;
};

}  // namespace pym
