/*
 * Chooses, by the platform name stored at construction, between standard error and a box whose
 * exec() returns only once it has been closed.
 */
#include "platform/qt/QtMeldung.h"

#include <QApplication>
#include <QMessageBox>

#include "platform/qtgui/Standardfehlermeldung.h"

namespace pym {

void QtMeldung::zeigen(const std::string& text) {
  if (OhneBildschirm(plattform_.toStdString())) {
    StandardfehlerMeldung().zeigen(text);
    return;
  }
  QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(),
                  QString::fromStdString(text), QMessageBox::Ok, QApplication::activeWindow());
  box.exec();
}

}  // namespace pym
