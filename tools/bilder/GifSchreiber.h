#pragma once
// A GIF89a writer for the key pictures; Qt reads GIF but cannot write it.
#include <QByteArray>
#include <QImage>
#include <QRgb>

namespace pym::bilder {

// Encodes the picture as one GIF89a image with a global colour table: entry 0 is the mask colour,
// the picture's other colours follow in the order they first appear, row by row. The mask colour is
// not declared transparent: the key control treats it as see-through itself, and every reader must
// give back the colour as it stands. Alpha is ignored. Throws std::invalid_argument when the picture
// is empty or holds more than 256 colours, the mask colour counted.
QByteArray gifKodieren(const QImage& bild, QRgb maske);

}  // namespace pym::bilder
