#pragma once
// The plain kind of bitmap the control's pictures are: 24 bits per pixel, uncompressed, with the
// common 40-byte header, rows bottom-up or top-down. Qt's own bitmap reader decodes these pixel by
// pixel through its general path, which made the two large pictures a sixth of the panel's start;
// this reads them row by row straight into the RGB32 layout the loader wants. Any other bitmap
// (another depth, compression, header, or a file too short for its header) gives a null image,
// and the caller uses Qt's reader, which also reports the faults.
#include <QByteArray>
#include <QImage>

namespace pym {

QImage bmp24Lesen(const QByteArray& datei);

}  // namespace pym
