#pragma once
// What a language-bound text control is, whichever toolkit shows it: its text (Sprachtext), back
// colour, font class and alignment, and how it paints them (vwsTextMalen). It shows plain text, or
// for a text key "@group.number" the key's text in the current language, looked up again by itself
// on every language change. Font class "LSU" + points selects Lucida Sans Unicode (or what stands
// in for it) at that size. Alignment 0 left, 1 right, 2 centre; 3, 4, 5 are the right-to-left forms
// (right-to-left layout, aligned right, left, centre). It takes the press and the moves, so that
// neither they nor the release reach the container, and raises MouseUp on the release.
#include <QFont>

#include "platform/VWSIndex.h"
#include "platform/qtgui/Fertigbild.h"
#include "platform/qtgui/Gesicht.h"
#include "platform/qtgui/Sprachtext.h"

namespace pym {

class VWSIndexKern : public VWSIndex, public Gesicht {
 public:
  explicit VWSIndexKern(const Dienste& dienste) : Gesicht(dienste), text_(dienste, [this] { neuZeichnen(); }) {}

  std::string typName() const override { return "VWSIndex"; }
  VWSIndexKern* klonen() override;

  std::string text() const override { return text_.text(); }
  std::string angezeigt() const override { return text_.angezeigt(); }
  void setText(const std::string& text) override { text_.setText(text); }
  Farbe backColor() const override { return hinten_; }
  void setBackColor(Farbe f) override;

  std::string fontClass() const override { return fontClass_; }
  // Raises 5 for a class other than "LSU" + points, before anything changes.
  void setFontClass(const std::string& klasse) override;
  Int16 alignment() const override { return ausrichtung_; }
  void setAlignment(Int16 ausrichtung) override;

 protected:
  void einrichten() override;
  void zeichnen(QPainter& p) const override;
  bool zeiger(Zeigerschritt schritt, const QMouseEvent& e) override;

 private:

  // Everything the look depends on besides the size.
  struct Stand {
    QFont schrift;
    int dpi;  // of the device, at which the font is laid out
    Farbe hinten;
    int ausrichtung;
    std::string text;
    bool operator==(const Stand&) const = default;
  };

  Sprachtext text_;
  mutable Fertigbild<Stand> fertig_;
  Farbe hinten_ = kHellgrau;
  std::string fontClass_;
  Int16 ausrichtung_ = 0;
};

}  // namespace pym
