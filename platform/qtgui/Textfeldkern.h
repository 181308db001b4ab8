#pragma once
// The text box and the label, whichever toolkit shows them; the control keeps both hidden. The
// text box holds its text and raises Change on each assignment, also when the text stays the same,
// as typing does for each edit; drawn, it shows the text on white. The label draws its caption on
// the container's background, left and top aligned. Both use the panel's small font.
#include <QString>
#include <string>

#include "platform/Textfeld.h"
#include "platform/qtgui/Gesicht.h"

namespace pym {

class Textfeldkern : public Textfeld, public Gesicht {
 public:
  using Gesicht::Gesicht;
  std::string typName() const override { return "TextBox"; }
  std::string text() const override { return text_; }
  void setText(const std::string& text) override;

 protected:
  void einrichten() override;
  void zeichnen(QPainter& p) const override;
  // The operator edited the text in the face's own editor: it reads `text` now.
  void eingegeben(const std::string& text);

 private:
  // A face that edits the text in an editor of its own shows the assigned text there.
  virtual void textZeigen() { neuZeichnen(); }

  std::string text_;
};

class Beschriftungskern : public Beschriftung, public Gesicht {
 public:
  using Gesicht::Gesicht;
  std::string typName() const override { return "Label"; }
  std::string caption() const override { return caption_.toStdString(); }
  void setCaption(const std::string& text) override;

 protected:
  void einrichten() override;
  void zeichnen(QPainter& p) const override;

 private:
  QString caption_;
};

}  // namespace pym
