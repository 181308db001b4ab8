#pragma once
// Loads a picture file with Qt's image readers (.bmp built in, .gif through the gif plugin). The
// format is taken from the content, so a picture with a misleading extension still loads.
#include "platform/Bild.h"

namespace pym {

class QtBildLader : public BildLader {
 public:
  // A missing file raises 53 "File not found"; a file that is not a readable picture 481.
  BildPtr laden(const std::string& pfad) override;
};

}  // namespace pym
