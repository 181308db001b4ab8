#include "platform/qtgui/QtSchrift.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <map>
#include <utility>

namespace pym {

QString vorhandeneSchrift(const QString& familie, QFont wie) {
  // Only the user-interface thread makes widgets, so the table needs no lock.
  static QHash<QString, QString> gefunden;
  const auto it = gefunden.constFind(familie);
  if (it != gefunden.constEnd()) return *it;
  wie.setFamily(familie);
  const QString ersatz = QFontDatabase::hasFamily(familie) ? familie : QFontInfo(wie).family();
  gefunden.insert(familie, ersatz);
  return ersatz;
}

const Schriftmasse& Schriftmasse::von(const QFont& schrift, int punkteProMeter) {
  static std::map<std::pair<int, QFont>, Schriftmasse> bekannt;
  const std::pair<int, QFont> schluessel(punkteProMeter, schrift);
  const auto it = bekannt.find(schluessel);
  if (it != bekannt.end()) return it->second;
  // A pixel at that resolution: the metrics are those of any image drawn at it.
  QImage pixel(1, 1, QImage::Format_RGB32);
  pixel.setDotsPerMeterX(punkteProMeter);
  pixel.setDotsPerMeterY(punkteProMeter);
  return bekannt.emplace(schluessel, Schriftmasse(QFontMetrics(schrift, &pixel))).first->second;
}

int Schriftmasse::breite(const QString& text) const {
  const auto it = breiten_.constFind(text);
  if (it != breiten_.constEnd()) return *it;
  const int b = metrik_.horizontalAdvance(text);
  breiten_.insert(text, b);
  return b;
}

}  // namespace pym
