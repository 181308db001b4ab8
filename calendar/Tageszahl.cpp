#include "calendar/Tageszahl.h"

#include <string>

#include "archive/MonatTabelle.h"
#include "global/MGlobal.h"

namespace pym {

namespace {

// The reference arguments every caller of KorrekturTwipPix in the calendar passes.
constexpr int kDesignAufloesung = 1280, kDesignTwips = 15;

}  // namespace

void SchreibeTageszahl(Prozedur& p, Umgebung& u, const TastenRaster& raster, const Datum& heute,
                       const std::function<Bildfeld&()>& seite, const TastenRechteck& r,
                       const Tageszelle& zelle, Int16 zahlVersatz, Int16 markeVersatz) {
  const float px = u.dienste.twipsProPixelX, py = u.dienste.twipsProPixelY;
  const ZiffernLook look = raster.look(zelle.Status);
  // Assigning an equal size would still re-create the page's font; a run of days of the same state
  // keeps it.
  p([&] {
    if (seite().fontSize() != CSng(look.schrift)) seite().setFontSize(CSng(look.schrift));
  });
  p([&] { seite().setForeColor(look.farbe); });

  const Int16 breite = r.x2 - r.x1, hoehe = r.y2 - r.y1;
  const Int16 th = p.wert(Int16(0), [&] { return Int16::gerundet(seite().textHeight("0")); });
  const Int16 w1 = p.wert(Int16(0), [&] { return Int16::gerundet(seite().textWidth("0")); });
  const Int16 w2 = p.wert(Int16(0), [&] { return Int16::gerundet(seite().textWidth("00")); });

  // The six pages never hold the same month twice, so the month alone picks today's page; cells of
  // the neighbouring months are never marked.
  p([&] {
    const bool eigenerMonat =
        zelle.Status == TagesStatus::OhneSchicht || zelle.Status == TagesStatus::MitSchicht;
    if (!eigenerMonat || zelle.Tag != heute.tag || zelle.Monat != heute.monat) return;
    const float mx = CSng(r.x1) + CSng(breite) / 2 + CSng(markeVersatz) * px;
    const float my = CSng(r.y1) + CSng(hoehe) / 2 + CSng(markeVersatz) * py;
    seite().circle(mx, my, CSng(hoehe) / 10 * 4, kGrau);
  });

  Int16 dy, dx1, dx2;
  p([&] {
    dy = KorrekturTwipPix(u, CSng(hoehe - th) / 2 + CSng(zahlVersatz) * py, false,
                          kDesignAufloesung, kDesignTwips, kDesignTwips);
  });
  p([&] {
    dx1 = KorrekturTwipPix(u, CSng(breite - w1) / 2 + CSng(zahlVersatz) * px, true,
                           kDesignAufloesung, kDesignTwips, kDesignTwips);
  });
  p([&] {
    dx2 = KorrekturTwipPix(u, CSng(breite - w2) / 2 + CSng(zahlVersatz) * px, true,
                           kDesignAufloesung, kDesignTwips, kDesignTwips);
  });
  p([&] { seite().setCurrentX(CSng(r.x1 + (zelle.Tag < 10 ? dx1 : dx2))); });
  p([&] { seite().setCurrentY(CSng(r.y1 + dy)); });
  p([&] { seite().print(std::to_string(zelle.Tag.wert())); });
}

}  // namespace pym
