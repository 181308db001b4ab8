/*
 * Builds the service objects from a configuration and publishes pointers to them in the standard
 * environment's `dienste`. The constructor fills the private service struct first and `dienste`
 * last, so no half-built service is visible there. Headless mode decides which clock and message
 * service are made and is passed on to the error components. The destructor empties `dienste`
 * again, and later width changes go through the same variable store.
 */
#include "app/Gastgeber.h"

#include <QDate>

#include "global/Umgebung.h"
#include "platform/posix/PosixDateisystem.h"
#include "platform/virtuell/VirtuelleZeit.h"
#include "platform/host/DateiTextSpeicher.h"
#include "platform/host/KonfigVariablen.h"
#include "platform/host/Laufwerke.h"
#include "platform/host/ProtokollErrKomponente.h"
#include "platform/host/VerzeichnisDateinamen.h"
#include "platform/qtgui/QtBildLader.h"
#include "platform/qt/QtMeldung.h"
#include "platform/qtgui/Standardfehlermeldung.h"
#include "platform/qtgui/QtZeitquelle.h"

namespace pym::panel {

Datum systemDatum() {
  const QDate h = QDate::currentDate();
  return {h.year(), h.month(), h.day()};
}

struct Gastgeber::Dienstobjekte {
  KonfigVariablen variablen;
  VerzeichnisDateinamen dateinamen;
  DateiTextSpeicher texte;
  Laufwerke laufwerke;
  PosixDateisystem dateisystem;
  QtBildLader bildLader;
  std::unique_ptr<Meldung> meldung;
  std::unique_ptr<Zeitquelle> zeit;
  // Borrowed view of the object that `zeit` owns; stays null with the real clock.
  VirtuelleZeit* virtuell = nullptr;

  Dienstobjekte(const Konfiguration& k) : dateinamen(k.bilder), texte(k.texte, k.sprache) {}
};

Gastgeber::Gastgeber(const Konfiguration& k, bool headless, std::filesystem::path programmOrdner,
                     std::function<void()> ereignisse)
    : d_(std::make_unique<Dienstobjekte>(k)) {
  aufloesungSetzen(k.aufloesung);
  d_->variablen.setzen("Ch-1.param_client<.arabisch>", k.arabisch ? "True" : "False");
  for (const auto& [buchstabe, ordner] : k.laufwerke) d_->laufwerke.setzen(buchstabe, ordner);
  if (headless) {
    auto v = std::make_unique<VirtuelleZeit>(k.heute.value_or(systemDatum()), std::move(ereignisse));
    // Taken before the move, which leaves `v` null.
    d_->virtuell = v.get();
    d_->zeit = std::move(v);
    // Headless there is nobody to press OK on a message box.
    d_->meldung = std::make_unique<StandardfehlerMeldung>();
  } else {
    d_->zeit = std::make_unique<QtZeitquelle>(k.heute);
    d_->meldung = std::make_unique<QtMeldung>();
  }

  Dienste& d = StandardUmgebung().dienste;
  d.variablen = &d_->variablen;
  d.dateinamen = &d_->dateinamen;
  d.texte = &d_->texte;
  d.meldung = d_->meldung.get();
  d.bildLader = &d_->bildLader;
  d.dateisystem = &d_->dateisystem;
  d.zeit = d_->zeit.get();
  d.programmOrdner = programmOrdner.string();
  d.pfadAbbilden = [l = &d_->laufwerke](const std::string& pfad) { return l->abbilden(pfad); };
  // The log path and the flag are captured by value because the factory may run after `k` is gone.
  d.errKomponente = [log = k.fehlerprotokoll, headless]() -> std::unique_ptr<FehlerKomponente> {
    return std::make_unique<ProtokollErrKomponente>(log, headless);
  };
}

// Runs before `d_` is destroyed, so `dienste` is emptied while the objects it points to still
// exist.
Gastgeber::~Gastgeber() { StandardUmgebung().dienste = Dienste{}; }

VirtuelleZeit* Gastgeber::virtuelleZeit() { return d_->virtuell; }
void Gastgeber::aufloesungSetzen(int breite) {
  d_->variablen.setzen("parameter<.aufloesung>", std::to_string(breite));
}
DateiTextSpeicher& Gastgeber::texte() { return d_->texte; }

}  // namespace pym::panel
