#pragma once
// What every child object of the control offers: position and size in twips relative to its
// container, visibility, a container, and (where the kind has them) font, font class and alignment.
// Placement code reaches objects through these names only; a property the kind lacks raises 438.
#include <string>

#include "core/Int16.h"
#include "core/Laufzeitfehler.h"

namespace pym {

class Bildfeld;

class Objekt {
 public:
  virtual ~Objekt() = default;

  // The kind's type name ("PictureBox", "VWSIndex", "Key", "TextBox", "Label").
  virtual std::string typName() const = 0;

  // Left, Top, Width and Height carry their unit in their names: both toolkits name their own
  // pixel geometry width()/height() (and Qt Quick setWidth()/setHeight()), which an adapter must
  // neither hide nor overload with twips.
  virtual float leftTwips() const = 0;
  virtual float topTwips() const = 0;
  virtual float widthTwips() const = 0;
  virtual float heightTwips() const = 0;
  virtual void setLeftTwips(float twips) = 0;
  virtual void setTopTwips(float twips) = 0;
  virtual void setWidthTwips(float twips) = 0;
  virtual void setHeightTwips(float twips) = 0;

  virtual bool visible() const = 0;
  virtual void setVisible(bool sichtbar) = 0;

  // Moves the object into another container, keeping its Left and Top in the new one.
  virtual void setContainer(Bildfeld& container) = 0;

  // The end of a control-array element loaded at run time: hidden at once, destroyed once the
  // events under way are handled (one of them may be the element's own).
  virtual void entladen() { throw Laufzeitfehler::NichtUnterstuetzt(); }

  virtual float fontSize() const { throw Laufzeitfehler::NichtUnterstuetzt(); }
  virtual void setFontSize(float /*punkte*/) { throw Laufzeitfehler::NichtUnterstuetzt(); }
  virtual std::string fontClass() const { throw Laufzeitfehler::NichtUnterstuetzt(); }
  virtual void setFontClass(const std::string& /*klasse*/) {
    throw Laufzeitfehler::NichtUnterstuetzt();
  }
  virtual Int16 alignment() const { throw Laufzeitfehler::NichtUnterstuetzt(); }
  virtual void setAlignment(Int16 /*ausrichtung*/) { throw Laufzeitfehler::NichtUnterstuetzt(); }
};

}  // namespace pym
