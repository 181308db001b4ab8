#pragma once
// What a picture box is, whichever toolkit shows it: its persistent image (Bildflaeche), drawn in
// twips with the box's font, block copied in pixels, and its pointer events (a press, the moves
// and the release, as the toolkit delivers them to the box that received the press). Each face
// derives from it, hands it its size in pixels and its pointer events, paints what it says and
// repaints where it says.
#include <QFont>
#include <QImage>

#include "platform/Bildfeld.h"
#include "platform/qtgui/Bildflaeche.h"

class QMouseEvent;

namespace pym {

class Bildfeldkern : public Bildfeld {
 public:
  std::string typName() const override { return "PictureBox"; }

  Farbe backColor() const override { return flaeche_.backColor(); }
  void setBackColor(Farbe f) override { flaeche_.setBackColor(f); }
  Farbe foreColor() const override { return flaeche_.foreColor(); }
  void setForeColor(Farbe f) override { flaeche_.setForeColor(f); }
  void setPicture(BildPtr bild) override { flaeche_.setPicture(std::move(bild)); }
  void setFontBold(bool fett) override;

  void fillRect(float x1, float y1, float x2, float y2, Farbe f) override {
    flaeche_.fillRect(x1, y1, x2, y2, f);
  }
  void line(float x1, float y1, float x2, float y2, Farbe f) override {
    flaeche_.line(x1, y1, x2, y2, f);
  }
  void circle(float x, float y, float radius, Farbe f) override { flaeche_.circle(x, y, radius, f); }

  float textWidth(const std::string& text) const override {
    return flaeche_.textWidth(schriftart(), text);
  }
  float textHeight(const std::string& /*text*/) const override {
    return flaeche_.textHeight(schriftart());
  }
  void setCurrentX(float twips) override { flaeche_.setCurrentX(twips); }
  void setCurrentY(float twips) override { flaeche_.setCurrentY(twips); }
  void print(const std::string& text) override { flaeche_.print(schriftart(), text); }

  void bitBlt(int zielX, int zielY, int breite, int hoehe, int quelleX, int quelleY) override {
    flaeche_.bitBlt(zielX, zielY, breite, hoehe, quelleX, quelleY);
  }
  Farbe punkt(int x, int y) const override { return flaeche_.punkt(x, y); }

  // The image's pixels, for checks of what was drawn.
  const QImage& bild() const { return flaeche_.bild(); }

 protected:
  // Draws and reports the pointer at the twips per pixel of `dienste`, its control's.
  explicit Bildfeldkern(const Dienste& dienste)
      : dienste_(dienste), flaeche_(dienste, [this](const QRect& r) { neuZeichnen(r); }) {}

  // The box's font, made from the toolkit's default.
  static QFont bildfeldschrift(QFont basis);
  // The box's size in pixels, after every change.
  void wachsen(QSize pixel) { flaeche_.wachsen(pixel); }
  // Shows the pixel rectangle `r` of the box through `p`, whose clip is that rectangle.
  void malen(QPainter& p, const QRect& r) const { flaeche_.malen(p, r); }
  // The box's services, which a new element of its control array is made with.
  const Dienste& dienste() const { return dienste_; }
  // A press, move or release on the box.
  void mausMelden(const QMouseEvent& e);
  // Gives a new element of a control array the box's image, colours and picture.
  void kopieren(Bildfeldkern& neu) const { neu.flaeche_.uebernehmen(flaeche_); }
  // An unloaded box lets go of its image at once, not when its deferred deletion comes.
  void freigeben() { flaeche_.freigeben(); }

 private:
  virtual const QFont& schriftart() const = 0;
  virtual void schriftartSetzen(const QFont& f) = 0;
  // The pixel rectangle of the box that must be shown anew.
  virtual void neuZeichnen(const QRect& pixel) = 0;

  const Dienste& dienste_;
  Bildflaeche flaeche_;
};

}  // namespace pym
