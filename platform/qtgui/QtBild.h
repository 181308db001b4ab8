#pragma once
// A loaded picture as the Qt widgets show it.
#include <QImage>

#include "platform/Bild.h"

namespace pym {

class QtBild : public Bild {
 public:
  explicit QtBild(QImage bild) : bild_(std::move(bild)) {}
  // In logical pixels: a picture drawn at the screen's device pixels has more of them.
  int breitePixel() const override { return bild_.deviceIndependentSize().toSize().width(); }
  int hoehePixel() const override { return bild_.deviceIndependentSize().toSize().height(); }
  const QImage& bild() const { return bild_; }

 private:
  QImage bild_;
};

// The Qt image of a picture handed to a widget; a picture from another toolkit is a type mismatch.
const QImage* qtBildVon(const BildPtr& bild);

}  // namespace pym
