#include "shell/Standarddienste.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "platform/Dienste.h"
#include "platform/PosixDateisystem.h"
#include "platform/qt/QtBildLader.h"
#include "platform/qt/QtMeldung.h"
#include "platform/qt/QtZeitquelle.h"

namespace pym {

void StandarddiensteErgaenzen() {
  Dienste& d = dienste();
  static QtZeitquelle zeit;
  static QtBildLader lader;
  static QtMeldung meldung;
  static PosixDateisystem dateisystem;
  if (!d.zeit) d.zeit = &zeit;
  if (!d.bildLader) d.bildLader = &lader;
  if (!d.meldung) d.meldung = &meldung;
  if (!d.dateisystem) d.dateisystem = &dateisystem;
  if (d.programmOrdner.empty() && QCoreApplication::instance())
    d.programmOrdner = QCoreApplication::applicationDirPath().toStdString();
  if (!d.pfadAbbilden) {
    d.pfadAbbilden = [](const std::string& pfad) {
      std::string p = pfad;
      std::replace(p.begin(), p.end(), '\\', '/');
      return p;
    };
  }
  static bool bildschirmGelesen = false;
  if (!bildschirmGelesen && qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    if (const QScreen* s = QGuiApplication::primaryScreen()) {
      d.twipsProPixelX = static_cast<float>(1440.0 / s->logicalDotsPerInchX());
      d.twipsProPixelY = static_cast<float>(1440.0 / s->logicalDotsPerInchY());
    }
    bildschirmGelesen = true;
  }
}

}  // namespace pym
