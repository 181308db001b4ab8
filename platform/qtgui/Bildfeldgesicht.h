#pragma once
// What a face's picture box adds to the face's child object (`Gesicht`: QtObjekt<Bildfeldkern>
// or QuickObjekt<Bildfeldkern>), the same on both: the box's size in pixels after every change,
// its pointer events, its repaints as the toolkit's, and its copies. Each face adds only its
// painting and its font.
#include <QMouseEvent>
#include <QRect>

namespace pym {

template <class Gesicht>
class Bildfeldgesicht : public Gesicht {
 public:
  using Gesicht::Gesicht;

  void entladen() override {
    this->freigeben();
    Gesicht::entladen();
  }

 protected:
  // `neu`, a new element of a control array, with the box's image, colours, picture, place, size
  // and font; hidden.
  template <class Neu>
  Neu* kopiert(Neu* neu) const {
    this->kopieren(*neu);
    this->alsKopie(*neu);
    return neu;
  }

  void geometrieGesetzt() override { this->wachsen(this->pixelLage().size()); }
  void mousePressEvent(QMouseEvent* e) override { this->mausMelden(*e); }
  void mouseMoveEvent(QMouseEvent* e) override { this->mausMelden(*e); }
  void mouseReleaseEvent(QMouseEvent* e) override { this->mausMelden(*e); }

 private:
  void neuZeichnen(const QRect& r) override { this->update(r); }
};

}  // namespace pym
