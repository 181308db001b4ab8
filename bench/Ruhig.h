#pragma once
// The offscreen platform warns once per window that it cannot pass size hints on, which says
// nothing about a benchmark: that line goes, every other message is printed as Qt would.
#include <QString>
#include <QtGlobal>

namespace pym::bench {

inline QtMessageHandler gQtAusgabe = nullptr;

inline void ohneBekannteWarnungen() {
  gQtAusgabe = qInstallMessageHandler([](QtMsgType art, const QMessageLogContext& ort, const QString& text) {
    if (text == QLatin1String("This plugin does not support propagateSizeHints()")) return;
    gQtAusgabe(art, ort, text);
  });
}

}  // namespace pym::bench
