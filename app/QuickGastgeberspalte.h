#pragma once
// What the QML host column of the Qt Quick session reads and calls: its words in the display
// language (app/Panelwoerter.h), following each change of it, and the result line.
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace pym {
class TextSpeicher;
}

namespace pym::panel {

class QuickGastgeberspalte : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString sprache MEMBER sprache NOTIFY geaendert)
  Q_PROPERTY(QString spracheWort READ spracheWort NOTIFY geaendert)
  Q_PROPERTY(QString ergebnisWort READ ergebnisWort NOTIFY geaendert)
  Q_PROPERTY(QString oeffnenWort READ oeffnenWort NOTIFY geaendert)
  Q_PROPERTY(QString ergebnis READ ergebnis NOTIFY geaendert)

 public:
  explicit QuickGastgeberspalte(TextSpeicher& texte);

  QString sprache;
  std::function<void(const QString&)> spracheGewaehlt;
  std::function<void()> oeffnen;

  QString spracheWort() const;
  QString ergebnisWort() const;
  QString oeffnenWort() const;
  QString titel() const;
  // The result line: the last Ergebnis in quotes, or the placeholder before the first one.
  QString ergebnis() const;

  void setSprache(const QString& code);
  void setErgebnis(const QString& text);
  Q_INVOKABLE void spracheWaehlen(const QString& code);
  Q_INVOKABLE void neuOeffnen();

 signals:
  void geaendert();

 private:
  TextSpeicher& texte_;
  std::optional<QString> ergebnis_;
  std::shared_ptr<void> anmeldung_;
};

}  // namespace pym::panel
