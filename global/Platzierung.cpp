/*
 * Fits an object to a screen whose resolution may differ from the design's, and turns single
 * lengths into twips on a pixel grid. PosObjekt derives one grid per axis, then sets font, height,
 * left, top and width as separate steps, so a failed one is reported and the others still run.
 * KorrekturTwipPix uses the same grid but returns a value and touches no object.
 */
#include <cctype>
#include <cmath>

#include "core/Laufzeitfehler.h"
#include "global/MGlobal.h"
#include "core/Prozedur.h"

namespace pym {

namespace {

// The twips of one design pixel as seen on this screen: TwipsProPixel² ÷ design twips per pixel.
float raster(float twipsProPixel, Int16 designTwips) {
  if (designTwips == 0) throw Laufzeitfehler::DivisionDurchNull();
  return twipsProPixel * twipsProPixel / static_cast<float>(designTwips.wert());
}

// A design length scaled to the panel and cut down to whole screen pixels.
float skaliert(float wert, float korr, float r, float twipsProPixel) {
  if (r == 0.0F) throw Laufzeitfehler::DivisionDurchNull();
  // With wert 1000, korr 0.8 and 15 for both r and twipsProPixel, 800 / 15 is cut to 53 pixels,
  // giving 795 twips.
  return std::floor(wert * korr / r) * twipsProPixel;
}

bool istSprachText(const Objekt& o) {
  std::string name = o.typName();
  // The cast to unsigned char is needed because toupper is undefined for negative char values.
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return name == "VWSINDEX";
}

}  // namespace

void PosObjekt(Umgebung& u, Objekt& objekt, float Hoehe, float Links, float Oben, float Breite,
               bool SchriftAnpassen, Int16 MinSchrift, Int16 DesignAufloesung, Int16 DesignTwipsX,
               Int16 DesignTwipsY, bool KeineSpiegelung) {
  Prozedur p(u, "PosObjekt");
  const MGlobalWerte& g = u.global;
  const Dienste& d = u.dienste;
  const bool skalieren = g.Aufloesung != DesignAufloesung;
  // A failed grid becomes 0, which fails only those later steps that scale on this axis; explicit
  // lengths are still set.
  const float RasterX = p.wert(0.0F, [&] { return raster(d.twipsProPixelX, DesignTwipsX); });
  const float RasterY = p.wert(0.0F, [&] { return raster(d.twipsProPixelY, DesignTwipsY); });

  if (SchriftAnpassen) {
    Int16 Schrift;
    // Without a readable size there is nothing to derive a font from; the object is still placed.
    const bool bekannt = p([&] {
      const float groesse = objekt.fontSize();
      Int16 s = Int16::gerundet(groesse);
      if (skalieren) {
        s = Int16::abgerundet(g.KorrY * groesse);
        // The minimum applies only when scaling; at the design resolution a smaller font stays as
        // it is.
        if (s < MinSchrift) s = MinSchrift;
      }
      Schrift = s;
    });
    if (bekannt) {
      if (istSprachText(objekt)) {
        p([&] { objekt.setFontClass("LSU" + std::to_string(Schrift.wert())); });
        p([&] {
          const Int16 a = objekt.alignment();
          // Alignments 0 to 2 move to 3 to 5, outside the tested range, so a repeated call does
          // not shift them again.
          if (!KeineSpiegelung && g.Arabisch && a >= 0 && a <= 2) objekt.setAlignment(a + 3);
        });
      } else {
        p([&] { objekt.setFontSize(static_cast<float>(Schrift.wert())); });
      }
    }
  }

  p([&] {
    // Zero means "not given", here and for the three lengths below. A given length is set
    // unscaled; otherwise the object's current one is scaled, so calling twice scales twice.
    if (Hoehe != 0.0F) objekt.setHeightTwips(Hoehe);
    else if (skalieren) objekt.setHeightTwips(skaliert(objekt.heightTwips(), g.KorrY, RasterY, d.twipsProPixelY));
  });
  p([&] {
    if (Links != 0.0F) objekt.setLeftTwips(Links);
    else if (skalieren) objekt.setLeftTwips(skaliert(objekt.leftTwips(), g.KorrX, RasterX, d.twipsProPixelX));
  });
  p([&] {
    if (Oben != 0.0F) objekt.setTopTwips(Oben);
    else if (skalieren) objekt.setTopTwips(skaliert(objekt.topTwips(), g.KorrY, RasterY, d.twipsProPixelY));
  });
  p([&] {
    if (Breite != 0.0F) objekt.setWidthTwips(Breite);
    else if (skalieren) objekt.setWidthTwips(skaliert(objekt.widthTwips(), g.KorrX, RasterX, d.twipsProPixelX));
  });
}

Int16 KorrekturTwipPix(Umgebung& u, float Wert, bool Horizontal, Int16 /*DesignAufloesung*/,
                       Int16 DesignTwipsX, Int16 DesignTwipsY) {
  Prozedur p(u, "KorrekturTwipPix");
  const Dienste& d = u.dienste;
  return p.wert(Int16(0), [&] {
    const float r = Horizontal ? raster(d.twipsProPixelX, DesignTwipsX)
                               : raster(d.twipsProPixelY, DesignTwipsY);
    if (r == 0.0F) throw Laufzeitfehler::DivisionDurchNull();
    // Both factors are cut down first: r = 18.75 and Wert = 100 give 18 × 5 = 90. A failure
    // returns 0.
    return Int16::gerundet(static_cast<double>(std::floor(r)) * std::floor(Wert / r));
  });
}

}  // namespace pym
