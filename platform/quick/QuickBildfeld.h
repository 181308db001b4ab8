#pragma once
// The picture box as a Qt Quick item: it shows the same persistent image as the widget (Bildflaeche),
// clips its children as a widget does, and reports the pointer of a press it received until the
// release (the item that accepts a press keeps the pointer).
#include "platform/quick/QuickObjekt.h"
#include "platform/qtgui/Bildflaeche.h"

namespace pym {

class QuickBildfeld : public QuickObjekt<Bildfeld> {
 public:
  explicit QuickBildfeld(QQuickItem* parent);

  std::string typName() const override { return "PictureBox"; }
  QuickBildfeld* klonen() override;

  Farbe backColor() const override { return flaeche_.backColor(); }
  void setBackColor(Farbe f) override { flaeche_.setBackColor(f); }
  Farbe foreColor() const override { return flaeche_.foreColor(); }
  void setForeColor(Farbe f) override { flaeche_.setForeColor(f); }
  void setPicture(BildPtr bild) override { flaeche_.setPicture(std::move(bild)); }
  void entladen() override {
    flaeche_.freigeben();
    QuickObjekt<Bildfeld>::entladen();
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
    return flaeche_.textWidth(schrift(), text);
  }
  float textHeight(const std::string& /*text*/) const override {
    return flaeche_.textHeight(schrift());
  }
  void setCurrentX(float twips) override { flaeche_.setCurrentX(twips); }
  void setCurrentY(float twips) override { flaeche_.setCurrentY(twips); }
  void print(const std::string& text) override { flaeche_.print(schrift(), text); }

  void bitBlt(int zielX, int zielY, int breite, int hoehe, int quelleX, int quelleY) override {
    flaeche_.bitBlt(zielX, zielY, breite, hoehe, quelleX, quelleY);
  }
  Farbe punkt(int x, int y) const override { return flaeche_.punkt(x, y); }

  void paint(QPainter* p) override;

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void geometrieGesetzt() override;

 private:
  QuickBildfeld(QQuickItem* parent, const Bildflaeche& vorlage);
  void einrichten();

  Bildflaeche flaeche_;
};

}  // namespace pym
