/*
 * Reads the control once into a plain Zustand and formats that copy separately, so the printing
 * never touches the control. zustandVon gathers values from the surface, calendar, motion and
 * global error count; zustandsZeile then joins them in a fixed order, passing every text through
 * jsonText and writing the numbers unquoted.
 */
#include "app/Zustand.h"

#include <charconv>
#include <cmath>

#include "app/Json.h"
#include "archive/MonatTabelle.h"
#include "calendar/Kalender.h"
#include "global/MGlobal.h"
#include "motion/Bewegung.h"
#include "motion/Mittig.h"
#include "global/Umgebung.h"
#include <ShiftSelect/PYMShiftSelect.h>
#include "shell/widgets/Innen.h"

namespace pym::panel {

namespace {

// to_chars ignores the locale and gives the shortest text that reads back as the same float, so
// 1.5 becomes 1.5 and never 1,5.
std::string zahl(float v) {
  char puffer[32];
  const auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, v);
  return fehler == std::errc() ? std::string(puffer, ende) : "0";
}

std::string wahr(bool b) { return b ? "true" : "false"; }

}  // namespace

Zustand zustandVon(const PYMShiftSelect& s) { return zustandVon(Innen::kern(s)); }

Zustand zustandVon(const Steuerelement& s) {
  const Oberflaeche& o = s.f.o;
  const Kalender& k = s.k;
  Zustand z;
  z.streifenLinks = o.HauptPic->leftTwips();
  z.mittigeSeite = MittigeSeite(s.b.lage(), s.umgebung.dienste.twipsProPixelX);
  z.gewaehlteSeite = k.auswahl().Seite.wert();
  z.gewaehlteTaste = k.auswahl().Taste.wert();
  z.DatumStr = s.e.DatumStr;
  z.ErgebnisOrdner = s.e.ErgebnisOrdner;
  z.datum = o.DatumInd->angezeigt();
  for (int t = 1; t <= 9; ++t) {
    if (!o.ZeitInd.existiert(Int16(t))) continue;
    const VWSIndex& e = o.ZeitInd(Int16(t));
    // Hidden entries are dropped, so a position in schichten need not match the control index:
    // with entry 2 hidden, entry 3 comes second. The background colour alone decides whether an
    // entry counts as marked.
    if (e.visible()) z.schichten.push_back({e.angezeigt(), e.backColor() == kHellblau});
  }
  z.ok = o.TasteOK->enabled();
  z.bewegt = o.TimerBewegung->enabled();
  z.fehler = s.umgebung.global.ErrAnzahl.wert();
  // Page p has its caption at control index 100 * p and its month at p - 1: page 3 reads index 300
  // and Monate[2].
  for (int p = 1; p <= 6; ++p) {
    const Int16 index(100 * p);
    // A caption that does not exist yet becomes an empty string, which keeps the list aligned with
    // the pages.
    z.monatsTitel.push_back(o.TextMonat.existiert(index) ? o.TextMonat(index).angezeigt() : "");
    const MonatInfo& m = k.monate().Monate[p - 1];
    Zustand::Monat aus{m.Monat.wert(), m.Jahr.wert(), m.Anzahl.wert(), {}};
    // The bound of 42 limits the scan even if Anzahl is larger, while zellen still reports Anzahl
    // itself.
    for (int c = 0; c < m.Anzahl.wert() && c < 42; ++c)
      if (m.Status[c] == TagesStatus::MitSchicht) aus.schichtTage.push_back(m.Tag[c].wert());
    z.monate.push_back(std::move(aus));
  }
  return z;
}

std::string zustandsZeile(const Zustand& z) {
  std::string j = "state {";
  j += "\"stripLeft\":" + zahl(z.streifenLinks);
  j += ",\"centredPage\":" + std::to_string(z.mittigeSeite);
  j += ",\"selectedPage\":" + std::to_string(z.gewaehlteSeite);
  j += ",\"selectedKey\":" + std::to_string(z.gewaehlteTaste);
  j += ",\"DatumStr\":" + jsonText(z.DatumStr);
  j += ",\"ErgebnisOrdner\":" + jsonText(z.ErgebnisOrdner);
  j += ",\"date\":" + jsonText(z.datum);
  j += ",\"shifts\":[";
  for (std::size_t i = 0; i < z.schichten.size(); ++i)
    j += std::string(i ? "," : "") + "{\"text\":" + jsonText(z.schichten[i].text) +
         ",\"marked\":" + wahr(z.schichten[i].markiert) + "}";
  j += "],\"ok\":" + wahr(z.ok);
  j += ",\"moving\":" + wahr(z.bewegt);
  j += ",\"errors\":" + std::to_string(z.fehler);
  j += ",\"captions\":[";
  for (std::size_t i = 0; i < z.monatsTitel.size(); ++i)
    j += std::string(i ? "," : "") + jsonText(z.monatsTitel[i]);
  j += "],\"months\":[";
  for (std::size_t i = 0; i < z.monate.size(); ++i) {
    const auto& m = z.monate[i];
    j += std::string(i ? "," : "") + "{\"month\":" + std::to_string(m.monat) +
         ",\"year\":" + std::to_string(m.jahr) + ",\"cells\":" + std::to_string(m.zellen) +
         ",\"shiftDays\":[";
    for (std::size_t t = 0; t < m.schichtTage.size(); ++t)
      j += std::string(t ? "," : "") + std::to_string(m.schichtTage[t]);
    j += "]}";
  }
  return j + "]}";
}

}  // namespace pym::panel
