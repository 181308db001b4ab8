#pragma once
// The shift-selection control as a Qt host embeds it: create it, set the configuration properties,
// set Init, then Start, and connect Ergebnis (directly, on the same thread: the host's slot may assign
// to the string, and what it assigns replaces the control's member).
#include <QString>
#include <memory>

#include "platform/qt/QtBildfeld.h"

namespace pym {

struct Kalender;
struct Bewegung;
struct Oberflaeche;

class PYMShiftSelect : public QtBildfeld {
  Q_OBJECT
  Q_PROPERTY(qint16 AktuelleMaschine READ AktuelleMaschine WRITE setAktuelleMaschine)
  Q_PROPERTY(QString MaschinenBezeichnung READ MaschinenBezeichnung WRITE setMaschinenBezeichnung)
  Q_PROPERTY(qint16 DatumFormat READ DatumFormat WRITE setDatumFormat)
  Q_PROPERTY(QString ArchivDir READ ArchivDir WRITE setArchivDir)
  Q_PROPERTY(QString ArchivAppendix READ ArchivAppendix WRITE setArchivAppendix)
  Q_PROPERTY(bool Init READ Init WRITE setInit)
  Q_PROPERTY(bool Start READ Start WRITE setStart)
  Q_PROPERTY(QString DatumStr READ DatumStr WRITE setDatumStr)

 public:
  explicit PYMShiftSelect(QWidget* parent = nullptr);
  ~PYMShiftSelect() override;

  void setAktuelleMaschine(qint16 v);
  void setMaschinenBezeichnung(const QString& v);
  void setDatumFormat(qint16 v);
  void setArchivDir(const QString& v);
  void setArchivAppendix(const QString& v);
  // Runs the whole initialisation whatever the value: layout for the panel, pictures, archive scan.
  void setInit(bool v);
  // True opens the calendar on the preset shift (or the current month); false only stores it.
  void setStart(bool v);
  // A new preset; it also forgets the folder of an earlier choice.
  void setDatumStr(const QString& v);

  // The stored values (the configuration properties are write-only for a host; these serve the
  // Qt property system and inspection).
  qint16 AktuelleMaschine() const;
  QString MaschinenBezeichnung() const;
  qint16 DatumFormat() const;
  QString ArchivDir() const;
  QString ArchivAppendix() const;
  bool Init() const;
  bool Start() const;
  QString DatumStr() const;
  QString ErgebnisOrdner() const;
  bool Beendet() const;

  void TasteOK_Click();
  void TasteEsc_Click();
  void UserControl_Terminate();
  void VWSLangSelect_LanguageChange(int argument);

  // Read access to the parts, for hosts that show state and for tests.
  const Kalender& kalender() const;
  const Bewegung& bewegung() const;
  const Oberflaeche& oberflaeche() const;

 signals:
  void Ergebnis(QString& DatumStr);

 protected:
  // Arrows, Page Up/Down, Alt+Left/Right, 1..9, Return and Escape (shell/Tastatur.cpp).
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void InitSequenz();
  void verdrahten();

  struct Teile;
  std::unique_ptr<Teile> t_;
};

}  // namespace pym
