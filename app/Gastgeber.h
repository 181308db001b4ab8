#pragma once
// The host side of the panel: the real services the controls of the public API share (the default
// environment's), made from a checked configuration and installed for the life of this object.
#include <filesystem>
#include <functional>
#include <memory>

#include "app/Konfiguration.h"

namespace pym {
class DateiTextSpeicher;
class VirtuelleZeit;
}  // namespace pym

namespace pym::panel {

class Gastgeber {
 public:
  // Headless: virtual time (today from the configuration, else the system date) whose pending
  // events are `ereignisse`, messages and error reports on standard error. Otherwise the real
  // clock and message boxes. `programmOrdner` holds the two bitmaps.
  Gastgeber(const Konfiguration& k, bool headless, std::filesystem::path programmOrdner,
            std::function<void()> ereignisse);
  ~Gastgeber();
  Gastgeber(const Gastgeber&) = delete;
  Gastgeber& operator=(const Gastgeber&) = delete;

  VirtuelleZeit* virtuelleZeit();  // null with the real clock
  // The host's panel-width variable, which the control reads at its next Init.
  void aufloesungSetzen(int breite);
  DateiTextSpeicher& texte();

 private:
  struct Dienstobjekte;
  std::unique_ptr<Dienstobjekte> d_;
};

// Today from the system clock, in local time.
Datum systemDatum();

}  // namespace pym::panel
