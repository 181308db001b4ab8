#pragma once
// The panel's session on the QWidget face: PanelFenster with the control in it.
#include "app/Gesichtssitzung.h"
#include "app/PanelFenster.h"
#include <ShiftSelect/PYMShiftSelect.h>

namespace pym::panel {

class WidgetSitzung : public Gesichtssitzung<PYMShiftSelect> {
 public:
  // `ergebnis` hears each raised Ergebnis with the text the event carries.
  WidgetSitzung(TextSpeicher& texte, std::function<void(const QString&)> ergebnis);
  ~WidgetSitzung() override;

  Steuerelement* kern() override;
  QWindow* fenster() override;
  void zeigen() override { fenster_.show(); }
  QPoint imFenster(const Objekt& objekt, QPoint p) const override;
  QSize pixelGroesse(const Objekt& objekt) const override;
  QImage bild() override;
  bool setzen(const char* name, const QVariant& wert) override;
  void taste(Qt::Key taste) override;

  PYMShiftSelect* steuerelement() const { return steuerelement_; }

 private:
  PanelFenster fenster_;
};

}  // namespace pym::panel
