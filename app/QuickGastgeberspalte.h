#pragma once
// What the QML host column of the Qt Quick session reads and calls.
#include <QObject>
#include <QString>
#include <functional>

namespace pym::panel {

class QuickGastgeberspalte : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString sprache MEMBER sprache NOTIFY geaendert)
  Q_PROPERTY(QString ergebnis MEMBER ergebnis NOTIFY geaendert)

 public:
  QString sprache;
  QString ergebnis = QStringLiteral("(none yet)");
  std::function<void(const QString&)> spracheGewaehlt;
  std::function<void()> oeffnen;

  void setSprache(const QString& code);
  void setErgebnis(const QString& text);
  Q_INVOKABLE void spracheWaehlen(const QString& code);
  Q_INVOKABLE void neuOeffnen();

 signals:
  void geaendert();
};

}  // namespace pym::panel
