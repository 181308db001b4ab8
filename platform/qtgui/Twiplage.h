#pragma once
// Left, Top, Width and Height of a child object, kept in twips exactly as set (placement code reads
// back what it wrote, e.g. 1492.5), for both faces: each places its widget or item on the nearest
// pixels (pixelLage), at the twips per pixel of the services its kind was made with, whenever one
// of them changes.
#include <QRect>

#include "platform/qtgui/Pixel.h"

namespace pym {

template <class Schnittstelle>
class Twiplage : public Schnittstelle {
 public:
  explicit Twiplage(const Dienste& dienste) : Schnittstelle(dienste) {}

  float leftTwips() const override { return links_; }
  float topTwips() const override { return oben_; }
  float widthTwips() const override { return breite_; }
  float heightTwips() const override { return hoehe_; }
  void setLeftTwips(float twips) override {
    links_ = twips;
    platzieren();
  }
  void setTopTwips(float twips) override {
    oben_ = twips;
    platzieren();
  }
  void setWidthTwips(float twips) override {
    breite_ = twips;
    platzieren();
  }
  void setHeightTwips(float twips) override {
    hoehe_ = twips;
    platzieren();
  }

 protected:
  QRect pixelLage() const {
    const Dienste& d = this->dienste();
    return QRect(zuPixelX(links_, d), zuPixelY(oben_, d), zuPixelX(breite_, d), zuPixelY(hoehe_, d));
  }
  // Gives a new element of a control array the same place and size (placed by the caller).
  void lageKopieren(Twiplage& neu) const {
    neu.links_ = links_;
    neu.oben_ = oben_;
    neu.breite_ = breite_;
    neu.hoehe_ = hoehe_;
  }

 private:
  virtual void platzieren() = 0;

  float links_ = 0, oben_ = 0, breite_ = 0, hoehe_ = 0;
};

}  // namespace pym
