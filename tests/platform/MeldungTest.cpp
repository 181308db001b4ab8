// The message box is modal and closes with its OK button; where the platform has no display the
// message goes to standard error, as a box would wait for ever.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "platform/qt/QtMeldung.h"
#include "platform/qtgui/Standardfehlermeldung.h"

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
  // The tests run offscreen; the box is what a platform with a display shows.
  QtMeldung(QStringLiteral("xcb")).zeigen("Picture 'Standard/OK_Small_1280.gif' can not be loaded !");
  EXPECT_EQ(gezeigt, "Picture 'Standard/OK_Small_1280.gif' can not be loaded !");
  EXPECT_EQ(knoepfe, 1);
}

TEST(QtMeldung, WithoutADisplayWritesTheTextToStandardErrorAndOpensNoBox) {
  for (const char* plattform : {"offscreen", "minimal"}) {
    bool boxOffen = false;
    // Should a box open after all, it is closed, so the test fails instead of hanging.
    QTimer wache;
    QObject::connect(&wache, &QTimer::timeout, [&boxOffen] {
      if (QWidget* box = QApplication::activeModalWidget()) {
        boxOffen = true;
        box->close();
      }
    });
    wache.start(10);
    testing::internal::CaptureStderr();
    QtMeldung(QString::fromLatin1(plattform)).zeigen("Invalid picture !");
    QApplication::processEvents();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "message: Invalid picture !\n") << plattform;
    EXPECT_FALSE(boxOffen) << plattform;
  }
}

TEST(QtMeldung, TakesThePlatformOfTheRunningApplication) {
  testing::internal::CaptureStderr();
  QtMeldung().zeigen("Invalid picture !");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "message: Invalid picture !\n")
      << QGuiApplication::platformName().toStdString();
}

TEST(OhneBildschirm, OnlyThePlatformsThatShowNoWindow) {
  for (const char* ohne : {"offscreen", "minimal"}) EXPECT_TRUE(OhneBildschirm(ohne)) << ohne;
  for (const char* mit : {"xcb", "wayland", "eglfs", "linuxfb", "vnc", ""})
    EXPECT_FALSE(OhneBildschirm(mit)) << mit;
}

}  // namespace
}  // namespace pym
