#pragma once
// The shift-selection control as a Qt Quick item, the QML element PYMShiftSelect of the module
// ShiftSelect. The same control as the QWidget face: set the configuration properties, then `init`,
// then `start`, and handle `ergebnisGemeldet`. The event's string is passed by reference: while a
// handler of ergebnisGemeldet runs, `datumStr` stands for that string, so a handler that assigns
// `datumStr` replaces the result (after OK a second OK raises the new text; after Esc the
// assignment is dropped, as the widget's Ergebnis slot's is).
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <string>

namespace pym {

class Fabrik;
class QuickBildfeld;
class Steuerelement;
class Zugangsgesicht;

class QuickShiftSelect : public QQuickItem {
  Q_OBJECT
  QML_NAMED_ELEMENT(PYMShiftSelect)
  Q_PROPERTY(int aktuelleMaschine READ aktuelleMaschine WRITE setAktuelleMaschine NOTIFY geaendert)
  Q_PROPERTY(QString maschinenBezeichnung READ maschinenBezeichnung WRITE setMaschinenBezeichnung
                 NOTIFY geaendert)
  Q_PROPERTY(int datumFormat READ datumFormat WRITE setDatumFormat NOTIFY geaendert)
  Q_PROPERTY(QString archivDir READ archivDir WRITE setArchivDir NOTIFY geaendert)
  Q_PROPERTY(QString archivAppendix READ archivAppendix WRITE setArchivAppendix NOTIFY geaendert)
  Q_PROPERTY(bool init READ init WRITE setInit NOTIFY geaendert)
  Q_PROPERTY(bool start READ start WRITE setStart NOTIFY geaendert)
  Q_PROPERTY(QString datumStr READ datumStr WRITE setDatumStr NOTIFY geaendert)

 public:
  explicit QuickShiftSelect(QQuickItem* parent = nullptr);
  ~QuickShiftSelect() override;

  int aktuelleMaschine() const;
  void setAktuelleMaschine(int v);
  QString maschinenBezeichnung() const;
  void setMaschinenBezeichnung(const QString& v);
  int datumFormat() const;
  void setDatumFormat(int v);
  QString archivDir() const;
  void setArchivDir(const QString& v);
  QString archivAppendix() const;
  void setArchivAppendix(const QString& v);
  bool init() const;
  // Runs the whole initialisation whatever the value; afterwards the implicit size is the panel's.
  void setInit(bool v);
  bool start() const;
  void setStart(bool v);
  QString datumStr() const;
  void setDatumStr(const QString& v);

  // OK and Esc as the keys do them.
  Q_INVOKABLE void tasteOK();
  Q_INVOKABLE void tasteEsc();

  // The inside, for the panel program and the tests.
  Steuerelement& kern() { return *s_; }
  const Steuerelement& kern() const { return *s_; }
  QuickBildfeld& flaeche() const { return *flaeche_; }

 signals:
  // Raised by OK (the choice) and Esc ("").
  void ergebnisGemeldet(const QString& datumStr);
  void geaendert();

 protected:
  // Arrows, Page Up/Down, Alt+Left/Right, 1..9, Return and Escape, as on the widget.
  void keyPressEvent(QKeyEvent* e) override;
  // A press on the control takes the focus and goes on to the child under it.
  bool childMouseEventFilter(QQuickItem* kind, QEvent* e) override;

 private:
  void melden(std::string* mitglied);

  std::unique_ptr<Fabrik> fabrik_;
  QuickBildfeld* flaeche_;
  std::unique_ptr<Steuerelement> s_;
  std::unique_ptr<Zugangsgesicht> zugang_;
  // While a handler of ergebnisGemeldet runs: the event's string.
  QString* argument_ = nullptr;
};

}  // namespace pym
