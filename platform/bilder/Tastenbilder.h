#pragma once
// The pictures of the four keys: a flat, bold symbol centred on the mask colour, which the key shows
// as see-through. Each picture is as large as its key.
#include <QImage>
#include <QRgb>

#include "platform/bilder/Masse.h"

namespace pym::bilder {

// 0xFFFF00 in the control's 0x00BBGGRR notation.
inline constexpr QRgb kMaske = 0xFF00FFFF;

QImage pfeilLinks(const Skala& s);   // back key
QImage pfeilRechts(const Skala& s);  // forward key
QImage kreuzEsc(const Skala& s);     // Esc key
QImage hakenOk(const Skala& s);      // OK key

}  // namespace pym::bilder
