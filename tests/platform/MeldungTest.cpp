// The message box is modal and closes with its OK button.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "platform/qt/QtMeldung.h"

namespace pym {
namespace {

TEST(QtMeldung, ShowsTheTextModallyWithOneOkButton) {
  QString gezeigt;
  int knoepfe = 0;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    gezeigt = box->text();
    knoepfe = static_cast<int>(box->buttons().size());
    box->button(QMessageBox::Ok)->click();
  });
  QtMeldung().zeigen("Picture 'Standard/OK_Small_1280.gif' can not be loaded !");
  EXPECT_EQ(gezeigt, "Picture 'Standard/OK_Small_1280.gif' can not be loaded !");
  EXPECT_EQ(knoepfe, 1);
}

}  // namespace
}  // namespace pym
