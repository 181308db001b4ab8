/*
 * Lets a test set an object's state in public fields, hand it to code that takes an Objekt, and
 * read the same fields afterwards, since the overridden getters and setters work directly on them.
 * The optional properties are reached through vorhanden, which throws for a write as well as a
 * read.
 */
#pragma once
// A child object in memory: geometry always, font, font class and alignment only when the test gives
// the kind those properties, so that a missing one raises 438 as on a real control.
#include <optional>
#include <string>

#include "platform/Objekt.h"

namespace pym::test {

class TestObjekt : public Objekt {
 public:
  explicit TestObjekt(std::string typ) : typ_(std::move(typ)) {}

  float links = 0, oben = 0, breite = 0, hoehe = 0;
  std::optional<float> schrift;
  std::optional<std::string> schriftKlasse;
  std::optional<Int16> ausrichtung;

  std::string typName() const override { return typ_; }
  float leftTwips() const override { return links; }
  float topTwips() const override { return oben; }
  float widthTwips() const override { return breite; }
  float heightTwips() const override { return hoehe; }
  void setLeftTwips(float t) override { links = t; }
  void setTopTwips(float t) override { oben = t; }
  void setWidthTwips(float t) override { breite = t; }
  void setHeightTwips(float t) override { hoehe = t; }
  bool visible() const override { return true; }
  // Ignored, so visible() stays true whatever was set.
  void setVisible(bool) override {}
  void setContainer(Bildfeld&) override {}

  float fontSize() const override { return *vorhanden(schrift); }
  // Writes through the pointer into an existing value. Assigning to the optional itself would
  // create the missing property and hide the error.
  void setFontSize(float p) override { *vorhanden(schrift) = p; }
  std::string fontClass() const override { return *vorhanden(schriftKlasse); }
  void setFontClass(const std::string& k) override { *vorhanden(schriftKlasse) = k; }
  Int16 alignment() const override { return *vorhanden(ausrichtung); }
  void setAlignment(Int16 a) override { *vorhanden(ausrichtung) = a; }

 private:
  // Two overloads, because the const getters see a const optional. The pointer is valid only while
  // the optional keeps its value.
  template <class T>
  static T* vorhanden(std::optional<T>& o) {
    if (!o) throw Laufzeitfehler::NichtUnterstuetzt();
    return &*o;
  }
  template <class T>
  static const T* vorhanden(const std::optional<T>& o) {
    if (!o) throw Laufzeitfehler::NichtUnterstuetzt();
    return &*o;
  }
  std::string typ_;
};

}  // namespace pym::test
