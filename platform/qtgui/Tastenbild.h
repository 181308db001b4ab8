#pragma once
// How a key looks, whatever shows it: a light-grey face with a two-pixel bevel (white top-left,
// grey bottom-right, swapped while the key is held down with the pointer on it), and the picture
// centred on the face with its mask colour 0xFFFF00 transparent; held down, the picture sits one
// pixel lower right. The picture is greyed when the key is disabled or BildAktiv is false.
#include <QImage>
#include <QRect>

#include "platform/Bild.h"

class QPainter;

namespace pym {

class Tastenbild {
 public:
  void setPicture(const BildPtr& bild);
  // The key's face in `r`: pressed when `unten`, the picture in its active form when `aktiv`.
  void malen(QPainter& p, const QRect& r, bool aktiv, bool unten) const;

 private:
  QImage maskiert_;  // the picture with the mask colour made transparent
  QImage grau_;      // the same, greyed
};

}  // namespace pym
