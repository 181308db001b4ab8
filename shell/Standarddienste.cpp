/*
 * Fills the empty places in a host's Dienste and leaves the services the host has set. The clock,
 * picture loader, file system, panel variables, pictures and texts are function-local statics,
 * made on first need and shared by later calls, so d holds plain pointers it does not own. The
 * data folder is settled first, because picture names, texts and the program folder depend on it.
 */
#include "shell/Standarddienste.h"

#include <dlfcn.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/Dienste.h"
#include "platform/posix/PosixDateisystem.h"
#include "platform/host/DateiTextSpeicher.h"
#include "platform/host/KonfigVariablen.h"
#include "platform/host/VerzeichnisDateinamen.h"
#include "platform/qtgui/QtBildLader.h"
#include "platform/qtgui/QtZeitquelle.h"

namespace pym {

namespace fs = std::filesystem;

namespace {

// The pictures and texts lie at a fixed place relative to the file this code was loaded from (the
// library, installed or in its build folder), so a prefix moved elsewhere still finds them; a static
// library gives an absolute place instead. Empty when they are not there.
const fs::path& paketDaten(const std::string& vonBibliothek) {
  // Settled by the first call for the whole process; a later call with another path gets the first
  // answer.
  static const fs::path daten = [&vonBibliothek] {
    Dl_info info{};
    // The address of a function in this code makes dladdr name the file it was loaded from.
    if (dladdr(reinterpret_cast<void*>(&StandarddiensteErgaenzen), &info) == 0 || !info.dli_fname)
      return fs::path();
    std::error_code f;
    const fs::path datei = fs::canonical(info.dli_fname, f);
    if (f) return fs::path();
    // With an absolute right-hand side, path's operator/ drops the left one; that is how a static
    // library's place comes through.
    const fs::path ordner = (datei.parent_path() / vonBibliothek).lexically_normal();
    return fs::is_directory(ordner / "pictures", f) ? ordner : fs::path();
  }();
  return daten;
}

KonfigVariablen& panelVorgabe() {
  static KonfigVariablen v = [] {
    KonfigVariablen k;
    k.setzen("parameter<.aufloesung>", "1280");
    k.setzen("Ch-1.param_client<.arabisch>", "0");
    return k;
  }();
  return v;
}

}  // namespace

void StandarddiensteErgaenzen(Dienste& d, Meldung& meldung, const std::string& datenVonBibliothek) {
  static QtZeitquelle zeit;
  static QtBildLader lader;
  static PosixDateisystem dateisystem;
  if (!d.zeit) d.zeit = &zeit;
  if (!d.bildLader) d.bildLader = &lader;
  if (!d.meldung) d.meldung = &meldung;
  if (!d.dateisystem) d.dateisystem = &dateisystem;
  if (!d.variablen) d.variablen = &panelVorgabe();
  const fs::path& daten = paketDaten(datenVonBibliothek);
  if (!daten.empty()) {
    if (!d.dateinamen) {
      static VerzeichnisDateinamen bilder(daten / "pictures");
      d.dateinamen = &bilder;
    }
    if (!d.texte) {
      static DateiTextSpeicher texte(daten / "texts", "en");
      d.texte = &texte;
    }
    if (d.programmOrdner.empty()) d.programmOrdner = (daten / "pictures").string();
  }
  // Last resort after the host's own folder and the installed data; applicationDirPath needs an
  // application object.
  if (d.programmOrdner.empty() && QCoreApplication::instance())
    d.programmOrdner = QCoreApplication::applicationDirPath().toStdString();
  if (!d.pfadAbbilden) {
    d.pfadAbbilden = [](const std::string& pfad) {
      std::string p = pfad;
      std::replace(p.begin(), p.end(), '\\', '/');
      return p;
    };
  }
  static bool bildschirmGelesen = false;
  // Without a QGuiApplication the flag stays false, so a later call tries again.
  if (!bildschirmGelesen && qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    if (const QScreen* s = QGuiApplication::primaryScreen()) {
      // An inch has 1440 twips: 96 dots per inch give 15 twips per pixel.
      d.twipsProPixelX = static_cast<float>(1440.0 / s->logicalDotsPerInchX());
      d.twipsProPixelY = static_cast<float>(1440.0 / s->logicalDotsPerInchY());
      d.pixelVerhaeltnis = s->devicePixelRatio();
    }
    bildschirmGelesen = true;
  }
}

}  // namespace pym
