/*
 * Converts design measures in twips into whole pixels for a given panel width, yielding the sizes
 * of pictures, window and key grid. The factors from skala() feed the measuring functions; the
 * scale factor it carries along is not applied here, so results stay in logical pixels. Widths
 * listed in kAufloesungen keep the plain design placement, while others get a window centred on
 * the page and keys fitted to the page's size.
 */
#include "platform/bilder/Masse.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "global/MGlobal.h"
#include "global/Panelprofil.h"
#include "global/Tastengitter.h"

namespace pym::bilder {

namespace {
constexpr double kTwipsProPixel = 15.0;
}

bool geliefert(int aufloesung) {
  return std::find(kAufloesungen.begin(), kAufloesungen.end(), aufloesung) != kAufloesungen.end();
}

Skala skala(int aufloesung, double verhaeltnis) {
  if (aufloesung < kBreiteMin || aufloesung > kBreiteMax)
    throw std::invalid_argument("no layout for " + std::to_string(aufloesung) + " pixels");
  const Korrektur k = Korrekturen(Int16(aufloesung), 1280);
  return {aufloesung, k.x, k.y, verhaeltnis};
}

// The factor is the control's single-precision value; the product is formed in double so that an
// exact design multiple (960 × 0.8) does not fall a hair below its whole pixel.
int pixelX(const Skala& s, double twips) {
  return static_cast<int>(std::floor(twips * static_cast<double>(s.korrX) / kTwipsProPixel));
}
int pixelY(const Skala& s, double twips) {
  return static_cast<int>(std::floor(twips * static_cast<double>(s.korrY) / kTwipsProPixel));
}

// Position and size are floored separately, so the right edge can differ from a floored sum: at
// factor 0.8, 105 and 7080 give 5 + 377 = 382, though 7185 alone gives 383.
QRect objekt(const Skala& s, double links, double oben, double breite, double hoehe) {
  return {pixelX(s, links), pixelY(s, oben), pixelX(s, breite), pixelY(s, hoehe)};
}

QSize steuerelement(const Skala& s) { return {pixelX(s, 11565), pixelY(s, 7425)}; }
QSize seite(const Skala& s) { return {pixelX(s, 6990), pixelY(s, 7125)}; }
QSize pfeilTaste(const Skala& s) { return {pixelX(s, 1440), pixelY(s, 660)}; }
QSize kleineTaste(const Skala& s) { return {pixelX(s, 960), pixelY(s, 960)}; }

QRect fenster(const Skala& s) {
  const QRect platziert = objekt(s, 105, 105, 7080, 7215);
  if (geliefert(s.aufloesung)) return platziert;
  // The design's page lies 45 twips inside the window: its middle at 105 + 45 + 6990 / 2.
  const int seiteBreite = seite(s).width();
  const double mitte = (105 + 45 + 6990 / 2.0) * static_cast<double>(s.korrX) / kTwipsProPixel;
  // Equal margins keep the page centred; at factor 1 the middle is 243, so 243 - 233 - 7 = 3 and
  // the width is 466 + 6 = 472.
  const int rand = static_cast<int>(std::lround(mitte - seiteBreite / 2.0)) - platziert.left();
  return {platziert.left(), platziert.top(), seiteBreite + 2 * rand, platziert.height()};
}

Raster raster(int aufloesung) {
  // The control's own profile of the width, at the pictures' 15 twips per pixel.
  const Skala s = skala(aufloesung);
  const auto tpp = static_cast<float>(kTwipsProPixel);
  const Panelprofil p = Profil(Int16(s.aufloesung), tpp, tpp);
  // The empty size tells taste() to use the twip measures instead of the page bands.
  return {p.tastenOben.wert(), p.tastenBreite.wert(), p.tastenHoehe.wert(),
          p.tastenAbstand.wert(), p.rahmenBreite.wert(),
          geliefert(aufloesung) ? QSize() : seite(s)};
}

QRect taste(const Raster& r, int n) {
  // Keys count from 1, seven to a row: n = 9 gives row 1, column 1, both from 0.
  const int zeile = (n - 1) / 7;
  const int spalte = n - 7 * zeile - 1;
  if (!r.seite.isEmpty()) {
    const Tastenband x = Tastenspalte(spalte + 1, r.seite.width());
    const Tastenband y = Tastenzeile(zeile + 1, r.seite.height());
    return {x.beginn, y.beginn, x.ende - x.beginn, y.ende - y.beginn};
  }
  const int x1 = spalte * (r.abstand + r.breite);
  const int y1 = r.oben + zeile * (r.abstand + r.hoehe);
  // Dividing only after summing in twips keeps truncation from accumulating: two steps of 100
  // twips give 13 pixels, not 12.
  const auto px = [](int twips) { return twips / static_cast<int>(kTwipsProPixel); };
  return {px(x1), px(y1), px(r.breite), px(r.hoehe)};
}

}  // namespace pym::bilder
