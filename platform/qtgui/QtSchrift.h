#pragma once
// The font family the control's texts ask for. Where the configured family is not installed, the
// family the toolkit's matching gives for it instead, looked up once per name: asked for a family
// that is not there, the toolkit would search its fallbacks again for every new size.
// And the measures of a font, made once per font: each new metrics object looks the font up again.
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QString>

namespace pym {

// The family of the panel's texts.
inline constexpr const char* kPanelSchrift = "Lucida Sans Unicode";

// `familie` when it is installed, otherwise the installed family that stands in for it. Finding the
// stand-in loads the toolkit's font for `wie` in it: given the font the caller is about to draw
// with, that font is one the control uses anyway, not one more made only for the question.
QString vorhandeneSchrift(const QString& familie, QFont wie);

// The measures of one font at one resolution, kept for the whole process. Only the user-interface
// thread measures text, so they need no lock.
class Schriftmasse {
 public:
  // Those of `schrift` drawn at `punkteProMeter` dots per metre.
  static const Schriftmasse& von(const QFont& schrift, int punkteProMeter);

  // The advance of `text` in pixels, remembered per text.
  int breite(const QString& text) const;
  // The line height in pixels.
  int hoehe() const { return metrik_.height(); }
  // The ascent in pixels: from the top of the line down to the base line.
  int oberlaenge() const { return metrik_.ascent(); }

  explicit Schriftmasse(QFontMetrics metrik) : metrik_(std::move(metrik)) {}

 private:
  QFontMetrics metrik_;
  mutable QHash<QString, int> breiten_;
};

}  // namespace pym
