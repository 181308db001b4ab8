#pragma once
// The panel's window: the control at its own size, and beside it (outside the control) what the host
// of a real panel offers around it: the display language, the last Ergebnis, and a key that opens
// the calendar again.
#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;

namespace pym {
class PYMShiftSelect;
}

namespace pym::panel {

class PanelFenster : public QWidget {
  Q_OBJECT
 public:
  explicit PanelFenster(const std::string& sprache);

  // The control's place; the control is created by the caller as a child of it.
  QWidget* halter() const { return halter_; }
  // Fits the place to the control after Init has sized it.
  void anpassen(const PYMShiftSelect& steuerelement);
  void zeigeErgebnis(const QString& text);

 signals:
  void spracheGewaehlt(const QString& code);
  void neuOeffnen();

 private:
  QWidget* halter_;
  QComboBox* sprache_;
  QLabel* ergebnis_;
  QPushButton* oeffnen_;
};

}  // namespace pym::panel
