#include "platform/qt/QtMeldung.h"

#include <QApplication>
#include <QMessageBox>

namespace pym {

void QtMeldung::zeigen(const std::string& text) {
  QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(),
                  QString::fromStdString(text), QMessageBox::Ok, QApplication::activeWindow());
  box.exec();
}

}  // namespace pym
