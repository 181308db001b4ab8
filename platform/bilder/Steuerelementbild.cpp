#include "platform/bilder/Steuerelementbild.h"

#include <algorithm>

#include "platform/bilder/Rahmen.h"

namespace pym::bilder {

namespace {

const QColor kPlatteOben(214, 218, 222);
const QColor kPlatteUnten(190, 195, 200);
const QColor kKanteHell(240, 242, 244);
const QColor kKanteDunkel(110, 116, 122);
const QColor kSchattenAussen(104, 110, 116);
const QColor kSchattenInnen(150, 156, 162);
const QColor kLichtAussen(248, 249, 250);
const QColor kLichtInnen(228, 231, 234);
const QColor kMulde(176, 181, 186);
const QColor kHellgrau(192, 192, 192);

// Fills the pixels x1..x2 of row y (inside the image) straight in its scan line: the control draws
// these pictures at start-up, where a call per pixel would show.
void zeile(QImage& bild, int y, int x1, int x2, QColor farbe) {
  auto* pixel = reinterpret_cast<QRgb*>(bild.scanLine(y));
  std::fill(pixel + x1, pixel + x2 + 1, farbe.rgb());
}

// A vertical blend, computed per row in integers so that every build gives the same bytes.
void platte(QImage& bild) {
  const int h = bild.height();
  for (int y = 0; y < h; ++y) {
    const auto mische = [&](int a, int b) { return a + (b - a) * y / (h > 1 ? h - 1 : 1); };
    const QColor farbe(mische(kPlatteOben.red(), kPlatteUnten.red()),
                       mische(kPlatteOben.green(), kPlatteUnten.green()),
                       mische(kPlatteOben.blue(), kPlatteUnten.blue()));
    zeile(bild, y, 0, bild.width() - 1, farbe);
  }
}

// Sunken rings just outside `innen`, so that an object placed on `innen` looks set into the plate:
// the design's two one-pixel rings (a hard shadow and light outside, a softer pair inside) scaled to
// `ringe` pixels, each pixel ring in the mean colours of the design rings it covers.
void versenkt(QImage& bild, const QRect& innen, int ringe) {
  const QColor schatten[] = {kSchattenAussen, kSchattenInnen};
  const QColor licht[] = {kLichtAussen, kLichtInnen};
  for (int ring = 0; ring < ringe; ++ring) {
    // Ring `ring` (0 outermost) covers design rings from 2·ring/ringe to 2·(ring + 1)/ringe.
    int gewicht[2] = {0, 0};
    for (int teil = 2 * ring; teil < 2 * ring + 2; ++teil) ++gewicht[teil / ringe];
    const auto mische = [&](const QColor* farbe) {
      const auto kanal = [&](int a, int b) { return (a * gewicht[0] + b * gewicht[1] + 1) / 2; };
      return QColor(kanal(farbe[0].red(), farbe[1].red()), kanal(farbe[0].green(), farbe[1].green()),
                    kanal(farbe[0].blue(), farbe[1].blue()));
    };
    const int rand = ringe - ring;
    rahmen(bild, innen.adjusted(-rand, -rand, rand, rand), mische(schatten), mische(licht));
  }
}

void fuellen(QImage& bild, const QRect& r, QColor farbe) {
  const QRect innen = r.intersected(bild.rect());
  for (int y = innen.top(); y <= innen.bottom(); ++y) zeile(bild, y, innen.left(), innen.right(), farbe);
}

}  // namespace

QImage steuerelementbild(const Skala& s) {
  QImage bild(steuerelement(s), QImage::Format_RGB32);
  platte(bild);
  rahmen(bild, bild.rect(), kKanteHell, kKanteDunkel);

  // The calendar window; its own back colour covers the inside, the grey only shows while it is
  // being laid out.
  const QRect kalenderfenster = fenster(s);
  fuellen(bild, kalenderfenster, kHellgrau);
  // The wells' rings scale like the key bevel; the shipped sets keep the two they were drawn with.
  const int ringe = geliefert(s.aufloesung) ? 2 : raster(s.aufloesung).rahmen;
  versenkt(bild, kalenderfenster, ringe);

  // On 800-pixel panels the date caption and the shift entries keep their design width of 2625
  // twips.
  const int listenBreite = s.aufloesung == 800 ? 2625 / 15 : pixelX(s, 4170);
  const int listeLinks = pixelX(s, 7290);
  const QRect datum(listeLinks, pixelY(s, 210), listenBreite, pixelY(s, 480));
  fuellen(bild, datum, kMulde);
  versenkt(bild, datum, ringe);

  const int ersteZeile = pixelY(s, 1245);
  const int letzteZeileUnten = pixelY(s, 1245 + 525 * 8) + pixelY(s, 525);
  const QRect schichten(listeLinks, ersteZeile, listenBreite, letzteZeileUnten - ersteZeile);
  fuellen(bild, schichten, kMulde);
  versenkt(bild, schichten, ringe);

  // A groove halfway between the date and the list ties the two wells into one panel.
  const int rille = (datum.bottom() + 2 + schichten.top() - 2) / 2;
  for (int x = datum.left() - 2; x <= datum.right() + 2; ++x) {
    bild.setPixelColor(x, rille, kSchattenInnen);
    bild.setPixelColor(x, rille + 1, kLichtAussen);
  }

  const QRect ok = objekt(s, 9450, 6315, 960, 960);
  const QRect esc = objekt(s, 10455, 6315, 960, 960);
  const QRect tasten = ok.united(esc);
  fuellen(bild, tasten, kMulde);
  versenkt(bild, tasten, ringe);
  return bild;
}

}  // namespace pym::bilder
