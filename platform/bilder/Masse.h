#pragma once
// Where the pictures' contents must lie: the panel resolutions whose pictures ship with the control,
// the scale factors of any panel width, the placed size and position of each object that a picture
// backs, and the day-key grid. Object values are the design twips of the 1280-pixel layout, cut down
// to whole pixels exactly as the control places them, so that a picture fits its object to the pixel.
#include <array>

#include <QRect>
#include <QSize>

namespace pym::bilder {

// The widths whose pictures ship as files; every other width has them drawn when the control starts.
inline constexpr std::array<int, 3> kAufloesungen{800, 1024, 1280};
bool geliefert(int aufloesung);

struct Skala {
  int aufloesung;
  float korrX;
  float korrY;
  double verhaeltnis = 1.0;  // device pixels per logical pixel the pictures are drawn at
};

// The control's own scale factors for the width; throws std::invalid_argument for a width outside
// the range the control lays itself out for.
Skala skala(int aufloesung, double verhaeltnis = 1.0);

// A design length in twips as whole pixels on the panel: int(twips × factor ÷ 15).
int pixelX(const Skala& s, double twips);
int pixelY(const Skala& s, double twips);
// A design rectangle (left, top, width, height in twips) as placed on the panel, in pixels.
QRect objekt(const Skala& s, double links, double oben, double breite, double hoehe);

QSize steuerelement(const Skala& s);  // the whole control
QSize seite(const Skala& s);          // one month page (KalenderPic)
QSize pfeilTaste(const Skala& s);     // back and forward keys of a page
QSize kleineTaste(const Skala& s);    // OK and Esc
// The calendar window (FensterPic). The strip is placed in whole pixels, so on a drawn width the
// window is the page and a whole-pixel margin either side of it, chosen so that the page centred in
// it has its middle where the design scaled has the page's, to the nearest pixel; a shipped width
// keeps its window as placed.
QRect fenster(const Skala& s);

// The day-key grid of a page and its key bevel, as the control's profile of the width has them
// (global/Panelprofil.h); on a width whose pictures are drawn every key edge is the design scaled
// to the page, rounded on its own (global/Tastengitter.h). Throws std::invalid_argument outside the
// range.
struct Raster {
  int oben;     // twips from the page top to key row 1
  int breite;   // twips
  int hoehe;    // twips
  int abstand;  // twips between neighbouring keys
  int rahmen;   // bevel width in pixels
  QSize seite;  // the page in pixels where its keys follow the design scaled; empty on a shipped width
};
Raster raster(int aufloesung);
// Key n (1..42) in page pixels, row by row, seven to a row.
QRect taste(const Raster& r, int n);

}  // namespace pym::bilder
