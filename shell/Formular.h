#pragma once
// The control's child objects at their design positions (laid out for a 1280-pixel panel with 15
// twips per pixel), made by the face's factory and handed to the calendar and motion code as
// interfaces.
// The design values are kept, so that every initialisation scales from them and not from what an
// earlier one left behind.
#include <memory>
#include <vector>

#include "calendar/Oberflaeche.h"
#include "platform/Fabrik.h"

namespace pym {

class Formular {
 public:
  Formular(const Dienste& dienste, Fabrik& fabrik, Bildfeld& steuerelement);
  ~Formular();

  Oberflaeche o;

  // Registers the design-time elements of the control arrays; call after the arrays' handlers are
  // set, so that those elements are wired like every later one.
  void eintragen();
  // Puts every placed object back to its design position, size and font.
  void entwurfWiederherstellen();

 private:
  struct Entwurf {
    Objekt* objekt;
    float left, top, width, height;
    float schrift;  // 0: the object's font is not touched
  };
  void merken(Objekt& objekt, float schrift);
  // The parts the constructor makes, in this order: the window, the strip and the page template
  // with its keys, caption and weekdays; the date caption and the shift entries; after OK, Esc and
  // the timer, the hidden tuning fields.
  void seiteAnlegen(Fabrik& fabrik, Bildfeld& steuerelement);
  void listeAnlegen(Fabrik& fabrik, Bildfeld& steuerelement);
  void abstimmungAnlegen(Fabrik& fabrik, Bildfeld& steuerelement);

  std::vector<Entwurf> entwurf_;
  std::unique_ptr<Zeitgeber> timer_;
  std::unique_ptr<VWSLangSelect> langSelect_;
  // Design-time array elements, registered by eintragen().
  Bildfeld* kalenderPic0_ = nullptr;
  VWSIndex* textMonat0_ = nullptr;
  Taste* tasteZurueck0_ = nullptr;
  Taste* tasteVor0_ = nullptr;
  VWSIndex* woTage_[7] = {};
  VWSIndex* zeitInd_[9] = {};
};

}  // namespace pym
