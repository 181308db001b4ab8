#pragma once
// The key control: a push button that shows a picture (mask colour 0xFFFF00 transparent), looks
// pressed while held, and raises Click. `Enabled` false makes it inactive: it ignores the pointer and
// is drawn greyed. The second switch, `BildAktiv`, draws the picture in its active form; the control
// sets it true after giving a key its picture and together with `Enabled`.
#include <functional>

#include "platform/Bild.h"
#include "platform/Objekt.h"

namespace pym {

class Taste : public Objekt {
 public:
  virtual Taste* klonen() = 0;

  virtual void setPicture(BildPtr bild) = 0;
  virtual bool hatBild() const = 0;
  virtual bool enabled() const = 0;
  virtual void setEnabled(bool an) = 0;
  virtual bool bildAktiv() const = 0;
  virtual void setBildAktiv(bool an) = 0;

  std::function<void()> Click;
};

}  // namespace pym
