#pragma once
// Colours cross between the control's 0x00BBGGRR values and Qt's colour types here only.
#include <QColor>
#include <QRgb>

#include "platform/Farbe.h"

namespace pym {

inline QColor zuQColor(Farbe f) { return QColor(rotVon(f), gruenVon(f), blauVon(f)); }
inline Farbe vonQRgb(QRgb c) { return rgb(qRed(c), qGreen(c), qBlue(c)); }

}  // namespace pym
