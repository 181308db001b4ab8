#include <optional>

#include "calendar/Kalender.h"
#include "calendar/Tageszahl.h"
#include "global/MGlobal.h"
#include "core/Prozedur.h"

namespace pym {

namespace {

// One coordinate of the block copy: (a × p + v) / p in single precision, rounded halves to even.
int Pixel(float a, float p, float v) { return Int16::gerundet((a * p + v) / p).wert(); }

}  // namespace

void ZeichneTaste(const Kalender& k, Int16 Seite, Int16 Taste, bool Gedrueckt, Farbe Farbe, bool Fuellen) {
  Prozedur p(k.umgebung, "ZeichneTaste");
  if (Taste == 0) return;

  const Int16 nr = p.wert(Int16(0), [&] { return Int16::gerundet(Seite.wert() / 100.0); });
  auto E = [&]() -> const MonatInfo& { return k.monate().Monate[nr - 1]; };
  const std::function<Bildfeld&()> seite = [&]() -> Bildfeld& { return k.o.KalenderPic(Seite); };

  // Without its rectangle the key has no place on the page; drawing anyway would paint the corner.
  const std::optional<TastenRechteck> rechteck = p.wert(std::optional<TastenRechteck>(), [&] {
    return std::optional(k.raster.rechteck(Taste));
  });
  if (!rechteck) return;
  const TastenRechteck& r = *rechteck;
  const float x1 = CSng(r.x1), x2 = CSng(r.x2), y1 = CSng(r.y1), y2 = CSng(r.y2);
  const float px = k.umgebung.dienste.twipsProPixelX, py = k.umgebung.dienste.twipsProPixelY;

  const pym::Farbe up = Gedrueckt ? kGrau : kWeiss;
  const pym::Farbe lo = Gedrueckt ? kWeiss : kGrau;

  if (!Fuellen) {
    // The face moves by copying the page's own pixels, so whatever the page picture shows there
    // (face, number, today circle) moves with it.
    p([&] {
      const float b = x2 - x1, h = y2 - y1;
      if (Gedrueckt) {
        seite().bitBlt(Pixel(3, px, x1), Pixel(3, py, y1), Pixel(-6, px, b), Pixel(-6, py, h),
                       Pixel(2, px, x1), Pixel(2, py, y1));
      } else {
        seite().bitBlt(Pixel(2, px, x1), Pixel(2, py, y1), Pixel(-5, px, b), Pixel(-5, py, h),
                       Pixel(3, px, x1), Pixel(3, py, y1));
      }
    });
  } else {
    const float rb = CSng(k.raster.RahmenBreite);
    p([&] { seite().fillRect(x1 + rb * px, y1 + rb * py, x2 - rb * px, y2 - rb * py, Farbe); });
    Tageszelle zelle;
    zelle.Status = p.wert(Int16(0), [&] { return E().Status[Taste - 1]; });
    zelle.Tag = p.wert(Int16(0), [&] { return E().Tag[Taste - 1]; });
    zelle.Monat = p.wert(Int16(0), [&] { return E().Monat; });
    // The pressed number sits one pixel lower and further right than the released one; the circle
    // is centred when pressed and a pixel up and left when released.
    const Int16 zahlVersatz =
        p.wert(Int16(0), [&] { return k.raster.RahmenBreite - (Gedrueckt ? 1 : 2); });
    const Int16 markeVersatz = Gedrueckt ? 0 : -1;
    SchreibeTageszahl(p, k.umgebung, k.raster, k.heute(), seite, r, zelle, zahlVersatz,
                      markeVersatz);
  }

  // The bevel comes last so that it lies over whatever the copy or the fill left at the rim.
  p([&] { seite().line(x1, y1, x2, y1, up); });
  p([&] { seite().line(x1, y1, x1, y2 - py, up); });
  p([&] { seite().line(x1, y2 - py, x2, y2 - py, lo); });
  p([&] { seite().line(x2 - px, y1 + py, x2 - px, y2, lo); });
  if (k.raster.RahmenBreite > 1) {
    p([&] { seite().line(x1 + px, y1 + py, x2 - px, y1 + py, up); });
    p([&] { seite().line(x1 + px, y1 + py, x1 + px, y2 - py, up); });
    p([&] { seite().line(x1 + px, y2 - 2 * py, x2 - px, y2 - 2 * py, lo); });
    p([&] { seite().line(x2 - 2 * px, y1 + 2 * py, x2 - 2 * px, y2 - py, lo); });
  }
}

}  // namespace pym
