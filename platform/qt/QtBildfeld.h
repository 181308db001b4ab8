#pragma once
// The picture box: a widget that shows its own persistent image. The image is at least as large as
// the box (it grows with it and keeps what was drawn) and starts as the back colour with the picture
// at the top-left corner. Drawing goes into the image, in twips rounded to the nearest pixel, without
// antialiasing of lines, so single pixels can be checked and copied. The image is only made when
// something needs its pixels: a box that has no picture and only filled rectangles or straight
// lines across or down, such as the strip its pages cover with the separators in the gaps, paints
// its back colour and those rectangles without one. A picture exactly the size of the image
// is the image, shared with the picture until something is drawn.
#include <QFontMetrics>
#include <QImage>
#include <QString>
#include <vector>

#include "platform/Bildfeld.h"
#include "platform/qt/QtObjekt.h"

namespace pym {

class QtBildfeld : public QtObjekt<Bildfeld> {
 public:
  explicit QtBildfeld(QWidget* parent);

  std::string typName() const override { return "PictureBox"; }
  QtBildfeld* klonen() override;

  Farbe backColor() const override { return hinten_; }
  // As on the panel's other software, a new back colour clears the drawing down to the background.
  void setBackColor(Farbe f) override;
  Farbe foreColor() const override { return vorne_; }
  void setForeColor(Farbe f) override { vorne_ = f; }
  void setPicture(BildPtr bild) override;

  void fillRect(float x1, float y1, float x2, float y2, Farbe f) override;
  void line(float x1, float y1, float x2, float y2, Farbe f) override;
  void circle(float x, float y, float radius, Farbe f) override;

  float textWidth(const std::string& text) const override;
  float textHeight(const std::string& text) const override;
  void setCurrentX(float twips) override { currentX_ = twips; }
  void setCurrentY(float twips) override { currentY_ = twips; }
  void print(const std::string& text) override;

  void bitBlt(int zielX, int zielY, int breite, int hoehe, int quelleX, int quelleY) override;
  Farbe punkt(int x, int y) const override;

  void setFontName(const QString& name);
  void setFontBold(bool fett);
  const QImage& bild() const;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void geometrieGesetzt() override { wachsen(); }

 private:
  // A rectangle drawn while there is no image, in drawing order.
  struct Flaeche {
    QRect r;
    QRgb farbe;
  };

  static void aufloesungSetzen(QImage& bild);
  QImage neuesBild(QSize groesse) const;
  // The image, made now if there is none yet.
  QImage& bildAngelegt() const;
  // The image to draw into: its own pixels, at the screen's resolution for text.
  QImage& zeichenflaeche();
  // Without an image: keeps the rectangle (clipped to the image's size) to be painted and drawn
  // into the image once one is made. False when it has to go into the image now.
  bool ohneBild(const QRect& r, Farbe f);
  QFontMetrics masse() const;
  void hintergrundNeu();
  void wachsen();

  QSize groesse_{1, 1};   // of the image, made or not
  mutable QImage bild_;   // none until needed, then always groesse_
  mutable std::vector<Flaeche> flaechen_;  // only while there is no image
  BildPtr picture_;
  Farbe hinten_ = kHellgrau;
  Farbe vorne_ = kSchwarz;
  float currentX_ = 0, currentY_ = 0;
};

}  // namespace pym
