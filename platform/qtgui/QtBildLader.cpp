#include "platform/qtgui/QtBildLader.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QtGlobal>

#include "core/Laufzeitfehler.h"
#include "platform/qtgui/QtBild.h"
#include "platform/qtgui/QtBmp24.h"

namespace pym {

namespace {

// The control's own pictures are bitmaps and GIFs, told apart by their first bytes. Reading them
// with the one reader that fits spares loading every image plugin just to ask each whether it
// can read the file, which deciding the format from the content does.
QImage bekanntesFormatLesen(const QString& name) {
  QFile datei(name);
  if (!datei.open(QIODevice::ReadOnly)) return {};
  const QByteArray anfang = datei.peek(4);
  const char* format = anfang.startsWith("BM")     ? "bmp"
                       : anfang.startsWith("GIF8") ? "gif"
                                                   : nullptr;
  if (!format) return {};
  if (anfang.startsWith("BM")) {
    if (QImage bild = bmp24Lesen(datei.readAll()); !bild.isNull()) return bild;
    if (!datei.seek(0)) return {};
  }
  QImageReader leser(&datei, format);
  leser.setAutoDetectImageFormat(false);
  return leser.read();
}

}  // namespace

std::optional<QtBildLader::Inhalt> QtBildLader::inhaltVon(const QString& name) {
  QFile datei(name);
  if (!datei.open(QIODevice::ReadOnly)) return std::nullopt;
  // Read in pieces, so that no block of the file's size is made for it.
  char puffer[64 * 1024];
  Inhalt i{0, 0};
  for (;;) {
    const qint64 n = datei.read(puffer, sizeof puffer);
    if (n < 0) return std::nullopt;
    if (n == 0) return i;
    i.groesse += n;
    i.pruefsumme = qHashBits(puffer, static_cast<std::size_t>(n), i.pruefsumme);
  }
}

BildPtr QtBildLader::laden(const std::string& pfad) {
  const QString name = QString::fromStdString(pfad);
  if (!QFileInfo::exists(name)) throw Laufzeitfehler::DateiNichtGefunden();
  // Init loads the same pictures every time: reading and decoding them anew made blocks of their
  // sizes come and go at each Init while the earlier pictures were still shown.
  const std::optional<Inhalt> inhalt = inhaltVon(name);
  const auto it = geladen_.find(pfad);
  if (inhalt && it != geladen_.end() && it->second.inhalt == *inhalt)
    if (BildPtr bild = it->second.bild.lock()) return bild;
  QImage bild = bekanntesFormatLesen(name);
  if (bild.isNull()) {
    // Anything else, or a file whose first bytes only looked like one of the two, is read by
    // whichever reader its content suits.
    QImageReader leser(name);
    leser.setDecideFormatFromContent(true);
    bild = leser.read();
  }
  if (bild.isNull()) throw Laufzeitfehler::UngueltigesBild();
  // One pixel layout for every picture, so masking and copying need not ask.
  bild = bild.convertToFormat(bild.hasAlphaChannel() ? QImage::Format_ARGB32
                                                      : QImage::Format_RGB32);
  BildPtr neu = std::make_shared<QtBild>(std::move(bild));
  if (inhalt) geladen_[pfad] = {*inhalt, neu};
  return neu;
}

}  // namespace pym
