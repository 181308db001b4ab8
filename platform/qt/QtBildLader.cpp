#include "platform/qt/QtBildLader.h"

#include <QFileInfo>
#include <QImageReader>

#include "global/Laufzeitfehler.h"
#include "platform/qt/QtBild.h"

namespace pym {

BildPtr QtBildLader::laden(const std::string& pfad) {
  const QString name = QString::fromStdString(pfad);
  if (!QFileInfo::exists(name)) throw Laufzeitfehler::DateiNichtGefunden();
  QImageReader leser(name);
  leser.setDecideFormatFromContent(true);
  QImage bild = leser.read();
  if (bild.isNull()) throw Laufzeitfehler::UngueltigesBild();
  // One pixel layout for every picture, so masking and copying need not ask.
  bild = bild.convertToFormat(bild.hasAlphaChannel() ? QImage::Format_ARGB32
                                                      : QImage::Format_RGB32);
  return std::make_shared<QtBild>(std::move(bild));
}

}  // namespace pym
