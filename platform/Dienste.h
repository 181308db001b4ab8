#pragma once
// The services the control reaches outside itself, part of its environment (platform/Umgebung.h):
// the host installs them once (the panel program installs the real ones, tests install their own),
// and every control the public API makes shares the default environment's.
#include <functional>
#include <memory>

#include "platform/Bild.h"
#include "platform/Dateisystem.h"
#include "platform/Host.h"
#include "platform/Zeit.h"

namespace pym {

struct Dienste {
  Variablen* variablen = nullptr;
  Dateinamen* dateinamen = nullptr;
  TextSpeicher* texte = nullptr;
  Meldung* meldung = nullptr;
  BildLader* bildLader = nullptr;
  Dateisystem* dateisystem = nullptr;
  Zeitquelle* zeit = nullptr;
  // Creates the error-message component on the first report; may fail (returns null or throws).
  std::function<std::unique_ptr<FehlerKomponente>()> errKomponente;
  // Twips per screen pixel, horizontal and vertical (1440 ÷ logical DPI).
  float twipsProPixelX = 15.0F;
  float twipsProPixelY = 15.0F;
  // Device pixels per logical pixel of the screen (its scale factor): pictures and text are drawn
  // at device pixels, the layout stays in logical ones.
  double pixelVerhaeltnis = 1.0;
  // Folder of the control's own program file, where its two bitmaps lie.
  std::string programmOrdner;
  // Maps a Windows-style path ("C:\ZelvoPYM\Shift.1\") onto this file system.
  std::function<std::string(const std::string&)> pfadAbbilden;
};

}  // namespace pym
