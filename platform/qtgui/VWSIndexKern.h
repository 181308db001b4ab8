#pragma once
// What a language-bound text control is, whichever toolkit shows it: its text (Sprachtext), back
// colour, font class and alignment, and how it paints them (vwsTextMalen). Each face derives from
// it, keeps the font in its toolkit's own way and repaints when told to.
#include <QFont>

#include "platform/VWSIndex.h"
#include "platform/qtgui/Fertigbild.h"
#include "platform/qtgui/Sprachtext.h"

class QPainter;
class QRect;

namespace pym {

class VWSIndexKern : public VWSIndex {
 public:
  VWSIndexKern() : text_([this] { neuZeichnen(); }) {}

  std::string typName() const override { return "VWSIndex"; }

  std::string text() const override { return text_.text(); }
  std::string angezeigt() const override { return text_.angezeigt(); }
  void setText(const std::string& text) override { text_.setText(text); }
  Farbe backColor() const override { return hinten_; }
  void setBackColor(Farbe f) override;

  std::string fontClass() const override { return fontClass_; }
  Int16 alignment() const override { return ausrichtung_; }
  void setAlignment(Int16 ausrichtung) override;

 protected:
  // The control's font, made from the toolkit's default.
  static QFont grundschrift(QFont basis);
  // `basis` at the size of font class `klasse`; raises 5 for any other class, before anything changes.
  static QFont klassenschrift(QFont basis, const std::string& klasse);
  void fontClassMerken(const std::string& klasse) { fontClass_ = klasse; }

  void malen(QPainter& p, const QRect& r, const QFont& schrift) const;
  // Gives a new element of a control array the text, colour, font class and alignment.
  void kopieren(VWSIndexKern& neu) const;

 private:
  virtual void neuZeichnen() = 0;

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
