#pragma once
// The persistent image of a picture box, whatever shows it (a widget or a Qt Quick item): at least
// as large as the box (it grows with it and keeps what was drawn), starting as the back colour with
// the picture at the top-left corner. Drawing goes into the image, in twips rounded to the nearest
// pixel, without antialiasing of lines, so single pixels can be checked and copied. The image is
// only made when something needs its pixels: a box that has no picture and only filled rectangles
// or straight lines across or down, such as the strip its pages cover with the separators in the
// gaps, paints its back colour and those rectangles without one. A picture exactly the size of the
// image is the image, shared with the picture until something is drawn. Each change names the
// pixel rectangle that must be shown anew.
#include <QFont>
#include <QImage>
#include <functional>
#include <string>
#include <vector>

#include "platform/Bild.h"
#include "platform/Dienste.h"
#include "platform/Farbe.h"

class QPainter;

namespace pym {

class Bildflaeche {
 public:
  using Neuzeichnen = std::function<void(const QRect& pixel)>;
  // Drawn at the twips per pixel and scale factor of `dienste`, its control's.
  Bildflaeche(const Dienste& dienste, Neuzeichnen neuzeichnen)
      : dienste_(dienste), neuzeichnen_(std::move(neuzeichnen)) {}
  Bildflaeche(const Bildflaeche&) = delete;
  Bildflaeche& operator=(const Bildflaeche&) = delete;
  // For a new element of a control array: the same image, colours and picture, its own repaints.
  void uebernehmen(const Bildflaeche& vorlage);

  Farbe backColor() const { return hinten_; }
  // As on the panel's other software, a new back colour clears the drawing down to the background.
  void setBackColor(Farbe f);
  Farbe foreColor() const { return vorne_; }
  void setForeColor(Farbe f) { vorne_ = f; }
  void setPicture(BildPtr bild);
  // Lets go of the image and the picture at once, for a box that is unloaded but deleted only
  // later: a page unloaded at Init would otherwise hold its image while the next one is drawn.
  void freigeben();
  // The box's size in pixels: the image grows to cover it.
  void wachsen(QSize groesse);

  void fillRect(float x1, float y1, float x2, float y2, Farbe f);
  void line(float x1, float y1, float x2, float y2, Farbe f);
  void circle(float x, float y, float radius, Farbe f);

  float textWidth(const QFont& schrift, const std::string& text) const;
  float textHeight(const QFont& schrift) const;
  void setCurrentX(float twips) { currentX_ = twips; }
  void setCurrentY(float twips) { currentY_ = twips; }
  void print(const QFont& schrift, const std::string& text);

  void bitBlt(int zielX, int zielY, int breite, int hoehe, int quelleX, int quelleY);
  Farbe punkt(int x, int y) const;
  const QImage& bild() const;

  // Shows the pixel rectangle `r` of the box through `p`, whose clip is that rectangle.
  void malen(QPainter& p, const QRect& r) const;

 private:
  // A rectangle drawn while there is no image, in drawing order.
  struct Flaeche {
    QRect r;
    QRgb farbe;
  };

  void aufloesungSetzen(QImage& bild) const;
  int punkteProMeter() const;
  QImage neuesBild(QSize groesse) const;
  // The image, made now if there is none yet.
  QImage& bildAngelegt() const;
  // The image to draw into: its own pixels, at the screen's resolution for text.
  QImage& zeichenflaeche();
  // Without an image: keeps the rectangle (clipped to the image's size) to be painted and drawn
  // into the image once one is made. False when it has to go into the image now.
  bool ohneBild(const QRect& r, Farbe f);
  void hintergrundNeu();

  const Dienste& dienste_;
  Neuzeichnen neuzeichnen_;
  QSize groesse_{1, 1};   // of the image, made or not
  mutable QImage bild_;   // none until needed, then always groesse_
  mutable std::vector<Flaeche> flaechen_;  // only while there is no image
  BildPtr picture_;
  Farbe hinten_ = kHellgrau;
  Farbe vorne_ = kSchwarz;
  float currentX_ = 0, currentY_ = 0;
};

}  // namespace pym
