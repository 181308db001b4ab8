/*
 * Unwraps a picture's Qt image; the returned pointer is borrowed from the picture, null for none.
 */
#include "platform/qtgui/QtBild.h"

#include "core/Laufzeitfehler.h"

namespace pym {

const QImage* qtBildVon(const BildPtr& bild) {
  if (!bild) return nullptr;
  auto* qt = dynamic_cast<const QtBild*>(bild.get());
  if (!qt) throw Laufzeitfehler::Typunvertraeglich();
  return &qt->bild();
}

}  // namespace pym
