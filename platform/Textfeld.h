#pragma once
#include <functional>
#include <string>

#include "platform/Objekt.h"

namespace pym {

// A text box; assigning its text raises Change as typing would.
class Textfeld : public Objekt {
 public:
  virtual std::string text() const = 0;
  virtual void setText(const std::string& text) = 0;
  std::function<void()> Change;
};

// A label with a fixed caption.
class Beschriftung : public Objekt {
 public:
  virtual std::string caption() const = 0;
  virtual void setCaption(const std::string& text) = 0;
};

}  // namespace pym
