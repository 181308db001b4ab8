#pragma once
// The panel's window: the control at its own size, and beside it (outside the control) what the host
// of a real panel offers around it: the display language, the last Ergebnis, and a key that opens
// the calendar again. Its own words (app/Panelwoerter.h) follow each change of the display
// language.
#include <QWidget>
#include <memory>

class QComboBox;
class QLabel;
class QPushButton;

namespace pym {
class PYMShiftSelect;
class TextSpeicher;
}

namespace pym::panel {

class PanelFenster : public QWidget {
  Q_OBJECT
 public:
  explicit PanelFenster(TextSpeicher& texte);

  // The control's place; the control is created by the caller as a child of it.
  QWidget* halter() const { return halter_; }
  // Fits the place to the control after Init has sized it.
  void anpassen(const PYMShiftSelect& steuerelement);
  void zeigeErgebnis(const QString& text);

 signals:
  void spracheGewaehlt(const QString& code);
  void neuOeffnen();

 private:
  void beschriften();

  TextSpeicher& texte_;
  std::shared_ptr<void> anmeldung_;
  bool hatErgebnis_ = false;
  QLabel* spracheLabel_;
  QLabel* ergebnisLabel_;
  QWidget* halter_;
  QComboBox* sprache_;
  QLabel* ergebnis_;
  QPushButton* oeffnen_;
};

}  // namespace pym::panel
