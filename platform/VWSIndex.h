#pragma once
// The host's language-bound text control. Its text is either plain, or a text key "@group.number"
// that it resolves through the host's text store and resolves again by itself on every language
// change. Font class "LSU" + points picks its font; alignment 0..2 (left, right, centre) and the
// mirrored forms 3..5 for right-to-left panels.
#include <string>

#include "platform/Farbe.h"
#include "platform/Maus.h"
#include "platform/Objekt.h"

namespace pym {

class VWSIndex : public Objekt {
 public:
  virtual VWSIndex* klonen() = 0;

  virtual std::string text() const = 0;        // as set: plain text or key
  virtual std::string angezeigt() const = 0;   // what it shows now
  virtual void setText(const std::string& text) = 0;
  virtual Farbe backColor() const = 0;
  virtual void setBackColor(Farbe f) = 0;

  MausEreignis MouseUp;
};

}  // namespace pym
