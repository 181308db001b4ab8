#pragma once
// A loaded picture (a key picture or a background bitmap). What it holds is the toolkit's business;
// the control only passes it from the loader to the object that shows it.
#include <memory>
#include <string>

namespace pym {

class Bild {
 public:
  virtual ~Bild() = default;
  virtual int breitePixel() const = 0;
  virtual int hoehePixel() const = 0;
};
using BildPtr = std::shared_ptr<const Bild>;

// Loads .bmp and .gif files; a file that is missing or not a picture raises 53 or 481.
class BildLader {
 public:
  virtual ~BildLader() = default;
  virtual BildPtr laden(const std::string& pfad) = 0;
};

}  // namespace pym
