#pragma once
// The panel's session on the Qt Quick face: a QQuickView with the control in its top-left corner
// and beside it the same host column as the widget window (display language, last Ergebnis, open
// again), written in QML.
#include <QQuickView>
#include <memory>

#include "app/Gesichtssitzung.h"
#include "shell/quick/QuickShiftSelect.h"

namespace pym::panel {

class QuickGastgeberspalte;

class QuickSitzung : public Gesichtssitzung<QuickShiftSelect> {
 public:
  QuickSitzung(TextSpeicher& texte, std::function<void(const QString&)> ergebnis);
  ~QuickSitzung() override;

  Steuerelement* kern() override;
  QWindow* fenster() override { return &fenster_; }
  void zeigen() override;
  QPoint imFenster(const Objekt& objekt, QPoint p) const override;
  QSize pixelGroesse(const Objekt& objekt) const override;
  QImage bild() override;
  bool setzen(const char* name, const QVariant& wert) override;
  void taste(Qt::Key taste) override;

 private:
  void anpassen();

  std::unique_ptr<QuickGastgeberspalte> spalte_;
  QQuickView fenster_;
  QQuickItem* halter_ = nullptr;
};

}  // namespace pym::panel
