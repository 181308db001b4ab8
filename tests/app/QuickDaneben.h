#pragma once
// A Qt Quick control beside a test panel's QWidget control: in its own window, on the panel's
// archive and with its properties, opened by Init and Start (software scene graph, offscreen).
#include <QQuickWindow>
#include <QTest>

#include "shell/quick/QuickShiftSelect.h"
#include "support/Panel.h"

namespace pym {

inline QuickShiftSelect* QuickDaneben(QQuickWindow& fenster, const test::Panel& p) {
  QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
  fenster.resize(1200, 800);
  auto* quick = new QuickShiftSelect(fenster.contentItem());
  quick->setMaschinenBezeichnung(QString::fromStdString(p.optionen.maschine));
  quick->setArchivAppendix(QString::fromStdString(p.optionen.appendix));
  quick->setArchivDir(QString::fromStdString((p.wurzel / "Archiv").string()));
  quick->setDatumFormat(1);
  quick->setInit(true);
  quick->setStart(true);
  fenster.show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(&fenster));
  return quick;
}

}  // namespace pym
