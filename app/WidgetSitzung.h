#pragma once
// The panel's session on the QWidget face: PanelFenster with the control in it.
#include <QPointer>

#include "app/PanelFenster.h"
#include "app/Sitzung.h"
#include <ShiftSelect/PYMShiftSelect.h>

namespace pym::panel {

class WidgetSitzung : public Sitzung {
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
  void beenden() override;
  void taste(Qt::Key taste) override;
  std::string zugangsbaum() override;

  PYMShiftSelect* steuerelement() const { return steuerelement_; }

 private:
  PanelFenster fenster_;
  QPointer<PYMShiftSelect> steuerelement_;
};

}  // namespace pym::panel
