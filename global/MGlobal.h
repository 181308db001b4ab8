#pragma once
// The module of global services on the environment's shared state: error reporting, the panel's
// resolution and scale factors, placement of child objects, rounding to whole pixels, and picture
// loading with a message on failure.
#include <memory>
#include <string>

#include "core/Int16.h"
#include "platform/Bild.h"
#include "platform/Host.h"
#include "platform/Objekt.h"
#include "global/Umgebung.h"

namespace pym {

// Forwards one report to the error-message component; see ErrMessage.cpp for the first-call flag and
// what happens when the component is unavailable.
void ErrMessage(Umgebung& u, double nummer, const std::string& beschreibung,
                const std::string& quelle, const std::string& prozedur);

// The panel widths the control lays itself out for; a width outside is taken as the nearest end.
inline constexpr int kBreiteMin = 640;
inline constexpr int kBreiteMax = 1920;

void HoleAufloesung(Umgebung& u, Int16 DesignBreite);

void PosObjekt(Umgebung& u, Objekt& objekt, float Hoehe, float Links, float Oben, float Breite,
               bool SchriftAnpassen, Int16 MinSchrift, Int16 DesignAufloesung, Int16 DesignTwipsX,
               Int16 DesignTwipsY, bool KeineSpiegelung);

Int16 KorrekturTwipPix(Umgebung& u, float Wert, bool Horizontal, Int16 DesignAufloesung,
                       Int16 DesignTwipsX, Int16 DesignTwipsY);

// Null when the picture cannot be loaded; the operator has then seen a message box.
BildPtr LadeBild(const Dienste& d, const std::string& Name);

}  // namespace pym
