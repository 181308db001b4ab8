#pragma once
// The picture box: a widget that shows its own persistent image (Bildflaeche, shared with the Qt
// Quick face), drawn in twips, block copied in pixels.
#include <QString>

#include "platform/Bildfeld.h"
#include "platform/qt/QtObjekt.h"
#include "platform/qtgui/Bildflaeche.h"

namespace pym {

class QtBildfeld : public QtObjekt<Bildfeld> {
 public:
  explicit QtBildfeld(QWidget* parent);

  std::string typName() const override { return "PictureBox"; }
  QtBildfeld* klonen() override;

  Farbe backColor() const override { return flaeche_.backColor(); }
  void setBackColor(Farbe f) override { flaeche_.setBackColor(f); }
  Farbe foreColor() const override { return flaeche_.foreColor(); }
  void setForeColor(Farbe f) override { flaeche_.setForeColor(f); }
  void setPicture(BildPtr bild) override { flaeche_.setPicture(std::move(bild)); }
  void entladen() override {
    flaeche_.freigeben();
    QtObjekt<Bildfeld>::entladen();
  }
  void setFontBold(bool fett) override;

  void fillRect(float x1, float y1, float x2, float y2, Farbe f) override {
    flaeche_.fillRect(x1, y1, x2, y2, f);
  }
  void line(float x1, float y1, float x2, float y2, Farbe f) override {
    flaeche_.line(x1, y1, x2, y2, f);
  }
  void circle(float x, float y, float radius, Farbe f) override { flaeche_.circle(x, y, radius, f); }

  float textWidth(const std::string& text) const override {
    return flaeche_.textWidth(font(), text);
  }
  float textHeight(const std::string& /*text*/) const override {
    return flaeche_.textHeight(font());
  }
  void setCurrentX(float twips) override { flaeche_.setCurrentX(twips); }
  void setCurrentY(float twips) override { flaeche_.setCurrentY(twips); }
  void print(const std::string& text) override { flaeche_.print(font(), text); }

  void bitBlt(int zielX, int zielY, int breite, int hoehe, int quelleX, int quelleY) override {
    flaeche_.bitBlt(zielX, zielY, breite, hoehe, quelleX, quelleY);
  }
  Farbe punkt(int x, int y) const override { return flaeche_.punkt(x, y); }

  void setFontName(const QString& name);
  const QImage& bild() const { return flaeche_.bild(); }

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void geometrieGesetzt() override { flaeche_.wachsen(size()); }

 private:
  QtBildfeld(QWidget* parent, const Bildflaeche& vorlage);

  Bildflaeche flaeche_;
};

}  // namespace pym
