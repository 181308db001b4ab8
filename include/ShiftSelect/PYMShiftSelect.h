#pragma once
// The shift-selection control as a Qt host embeds it: create it, set the configuration properties,
// set Init, then Start, and connect Ergebnis (directly, on the same thread: the host's slot may assign
// to the string, and what it assigns replaces the control's member) or ErgebnisGemeldet (any
// connection; it carries the value the control holds once Ergebnis has returned).
#include <ShiftSelect/ShiftSelectExport.h>

#include <QString>
#include <QWidget>
#include <memory>

namespace pym {

class SHIFTSELECT_EXPORT PYMShiftSelect : public QWidget {
  Q_OBJECT
  Q_PROPERTY(int AktuelleMaschine READ AktuelleMaschine WRITE setAktuelleMaschine)
  Q_PROPERTY(QString MaschinenBezeichnung READ MaschinenBezeichnung WRITE setMaschinenBezeichnung)
  Q_PROPERTY(int DatumFormat READ DatumFormat WRITE setDatumFormat)
  Q_PROPERTY(QString ArchivDir READ ArchivDir WRITE setArchivDir)
  Q_PROPERTY(QString ArchivAppendix READ ArchivAppendix WRITE setArchivAppendix)
  // Actions, not settings: a form neither shows nor saves them, so the host sets them in order
  // after the form has set the rest.
  Q_PROPERTY(bool Init READ Init WRITE setInit DESIGNABLE false STORED false)
  Q_PROPERTY(bool Start READ Start WRITE setStart DESIGNABLE false STORED false)
  Q_PROPERTY(QString DatumStr READ DatumStr WRITE setDatumStr)

 public:
  explicit PYMShiftSelect(QWidget* parent = nullptr);
  ~PYMShiftSelect() override;

  // The 16-bit properties take any int: a value outside -32768..32767 is reported as Overflow under
  // the setter's name and the stored value stays.
  void setAktuelleMaschine(int v);
  void setMaschinenBezeichnung(const QString& v);
  void setDatumFormat(int v);
  void setArchivDir(const QString& v);
  void setArchivAppendix(const QString& v);
  // Runs the whole initialisation whatever the value: layout for the panel, pictures, archive scan.
  // Afterwards the control has its panel size, which sizeHint() reports and layouts keep.
  void setInit(bool v);
  // True opens the calendar on the preset shift (or the current month); false only stores it.
  void setStart(bool v);
  // A new preset; it also forgets the folder of an earlier choice.
  void setDatumStr(const QString& v);

  // The stored values (the configuration properties are write-only for a host; these serve the
  // Qt property system and inspection).
  int AktuelleMaschine() const;
  QString MaschinenBezeichnung() const;
  int DatumFormat() const;
  QString ArchivDir() const;
  QString ArchivAppendix() const;
  bool Init() const;
  bool Start() const;
  QString DatumStr() const;
  // The folder number of the shift entry tapped last ("" for one of the archive folder).
  QString ErgebnisOrdner() const;

  // For a form designer (the Qt Designer plugin calls it): draws the current month as Init and
  // Start will, from the pictures alone, without reading the archive and without changing a
  // property. The size stays the designer's; a later Init and Start run as usual.
  void Vorschau();

  // The laid-out size once Init has run; the size policy is Fixed.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 public slots:
  // What the OK and Esc keys do: stop the strip and raise Ergebnis.
  void TasteOK_Click();
  void TasteEsc_Click();

 signals:
  // Raised by OK (the choice) and Esc (""). Connect directly: what the slot assigns to the string
  // replaces the control's member, so a second OK raises it.
  void Ergebnis(QString& DatumStr);
  // Right after Ergebnis, with the value that stands once its handlers have run: after OK what the
  // control then holds (a handler's assignment included), after Esc "". Safe to observe with any
  // connection type and with QSignalSpy.
  void ErgebnisGemeldet(const QString& DatumStr);

 protected:
  // Arrows, Page Up/Down, Alt+Left/Right, 1..9, Return and Escape (shell/Tastatur.cpp).
  void keyPressEvent(QKeyEvent* e) override;

 private:
  friend struct Innen;
  struct Teile;
  std::unique_ptr<Teile> t_;
};

}  // namespace pym
