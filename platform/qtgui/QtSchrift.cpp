#include "platform/qtgui/QtSchrift.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>

namespace pym {

QString vorhandeneSchrift(const QString& familie) {
  // Only the user-interface thread makes widgets, so the table needs no lock.
  static QHash<QString, QString> gefunden;
  const auto it = gefunden.constFind(familie);
  if (it != gefunden.constEnd()) return *it;
  const QString ersatz =
      QFontDatabase::hasFamily(familie) ? familie : QFontInfo(QFont(familie)).family();
  gefunden.insert(familie, ersatz);
  return ersatz;
}

}  // namespace pym
