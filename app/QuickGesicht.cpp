#include "app/QuickGesicht.h"

#include <QQuickWindow>

#include "app/QuickSitzung.h"

namespace pym::panel {

namespace {

void vorbereiten(bool headless) {
  // Offscreen there is no graphics device: the software scene graph paints as the widgets do.
  if (headless) QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

std::unique_ptr<Sitzung> sitzung(TextSpeicher& texte, std::function<void(const QString&)> ergebnis) {
  return std::make_unique<QuickSitzung>(texte, std::move(ergebnis));
}

}  // namespace

const QuickGesicht kQuickGesicht{vorbereiten, sitzung};

}  // namespace pym::panel
