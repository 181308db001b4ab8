#pragma once
// A picture box with a persistent image: what is drawn stays until drawn over, and the screen shows
// the image. Drawing is in twips relative to the box; the block copy works in pixels within the
// box's own image and behaves as if it went through a temporary copy when the rectangles overlap.
#include <string>

#include "platform/Bild.h"
#include "platform/Farbe.h"
#include "platform/Maus.h"
#include "platform/Objekt.h"

namespace pym {

class Bildfeld : public Objekt {
 public:
  // A new, hidden element with the same container, position, size, colours, font and picture.
  virtual Bildfeld* klonen() = 0;

  virtual Farbe backColor() const = 0;
  virtual void setBackColor(Farbe f) = 0;
  virtual Farbe foreColor() const = 0;
  virtual void setForeColor(Farbe f) = 0;
  using Objekt::fontSize;
  using Objekt::setFontSize;
  virtual void setFontBold(bool fett) = 0;

  // Replaces the image by the picture (or by the back colour when there is none).
  virtual void setPicture(BildPtr bild) = 0;

  // Filled rectangle including both corners, line from the first point up to but not including the
  // second, circle outline.
  virtual void fillRect(float x1, float y1, float x2, float y2, Farbe f) = 0;
  virtual void line(float x1, float y1, float x2, float y2, Farbe f) = 0;
  virtual void circle(float x, float y, float radius, Farbe f) = 0;

  // Text in the current font and fore colour, printed with its top-left corner at the current
  // position.
  virtual float textWidth(const std::string& text) const = 0;
  virtual float textHeight(const std::string& text) const = 0;
  virtual void setCurrentX(float twips) = 0;
  virtual void setCurrentY(float twips) = 0;
  virtual void print(const std::string& text) = 0;

  // Plain copy of a pixel rectangle inside the image.
  virtual void bitBlt(int zielX, int zielY, int breite, int hoehe, int quelleX, int quelleY) = 0;

  // The colour of one pixel of the image (pixel coordinates), for checks of what was drawn.
  virtual Farbe punkt(int x, int y) const = 0;

  MausEreignis MouseDown, MouseMove, MouseUp;
};

}  // namespace pym
