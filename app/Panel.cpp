#include "app/Panel.h"

#include <unistd.h>

#include <QApplication>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>

#include "app/Gastgeber.h"
#include "app/Json.h"
#include "app/Konfiguration.h"
#include "app/Optionen.h"
#include "app/Schreibziele.h"
#include "app/WidgetSitzung.h"
#include "app/Skript.h"
#include "app/Skriptlauf.h"
#include "app/Vorgaben.h"
#include "platform/virtuell/VirtuelleZeit.h"
#include "platform/host/DateiTextSpeicher.h"
#include "platform/host/Eingabedatei.h"
#include "platform/host/Ini.h"
#include "platform/host/Lesbar.h"

namespace pym::panel {

namespace fs = std::filesystem;

namespace {

constexpr int kFalscheEingabe = 2;

bool bildschirmDa() {
  const auto gesetzt = [](const char* n) {
    const char* v = std::getenv(n);
    return v && *v;
  };
  return gesetzt("DISPLAY") || gesetzt("WAYLAND_DISPLAY");
}

// The first 20 bad lines are named, the rest only counted: a file of thousands of bad lines would
// otherwise flood standard error.
constexpr std::size_t kGemeldeteZeilen = 20;

void meldeZeilen(const std::string& datei, const std::vector<Zeilenfehler>& fehler) {
  for (std::size_t i = 0; i < fehler.size() && i < kGemeldeteZeilen; ++i)
    std::cerr << lesbar(datei) << (fehler[i].zeile > 0 ? ":" + std::to_string(fehler[i].zeile) : "")
              << ": " << fehler[i].meldung << "\n";
  if (fehler.size() > kGemeldeteZeilen)
    std::cerr << lesbar(datei) << ": " << fehler.size() - kGemeldeteZeilen << " more bad lines\n";
}

// The program with the Qt Quick face beside this one takes over the whole command line, before
// anything (a script on standard input, say) has been read. Returns only when it cannot.
int quickProgrammStarten(char** argv) {
  std::error_code f;
  const fs::path selbst = fs::read_symlink("/proc/self/exe", f);
  const std::string programm = (selbst.parent_path() / "shiftselect-panel-quick").string();
  ::execv(programm.c_str(), argv);
  std::cerr << "shiftselect-panel: --quick: cannot start " << lesbar(programm) << ": "
            << std::strerror(errno) << "\n";
  return kFalscheEingabe;
}

// The help, the version or what is wrong with the command line. The help names the program from
// the application object, by its file name alone; nothing else runs.
int hilfeOderVersion(const OptionenErgebnis& gelesen, const char* programm) {
  std::string name = fs::path(programm).filename().string();
  int eins = 1;
  char* nurName[] = {name.data(), nullptr};
  QCoreApplication app(eins, nurName);
  if (!gelesen.fehler.empty()) {
    std::cerr << "shiftselect-panel: " << gelesen.fehler << "\n" << hilfeText();
    return kFalscheEingabe;
  }
  if (gelesen.optionen.hilfe) std::cout << hilfeText();
  else std::cout << name << " " SHIFTSELECT_VERSION "\n";
  return 0;
}

// The configuration file the options name or, without one, the installation's; its bad lines are
// reported under its name.
KonfigErgebnis konfigurationLesen(const Optionen& o, const fs::path& daten) {
  if (o.konfiguration.empty()) {
    KonfigErgebnis konfig =
        konfigurationPruefen(Ini::lesen(""), fs::current_path(), vorgaben(paketOrdner(), daten));
    meldeZeilen("installation", konfig.fehler);
    return konfig;
  }
  const fs::path datei = fs::absolute(o.konfiguration);
  KonfigErgebnis konfig = konfigurationPruefen(Ini::ausDatei(datei), datei.parent_path(),
                                               vorgaben(paketOrdner(), daten));
  meldeZeilen(o.konfiguration, konfig.fehler);
  return konfig;
}

// The script from its file or, for "-", standard input, both only up to the input limit; its bad
// lines are reported. Empty when the text cannot be read (said on standard error).
std::optional<Skript> skriptHolen(const std::string& name) {
  const Eingabe text =
      name == "-" ? eingabeLesen(std::cin, "standard input") : eingabedateiLesen(name);
  if (!text.fehler.empty()) {
    std::cerr << "shiftselect-panel: --script: " << text.fehler << "\n";
    return std::nullopt;
  }
  Skript skript = skriptLesen(text.inhalt);
  meldeZeilen(name == "-" ? "script" : name, skript.fehler);
  return skript;
}

// The configuration on the built-in sample archive, which this writes; empty when it cannot
// (said on standard error).
std::optional<Konfiguration> mitMusterarchiv(const Konfiguration& k, const fs::path& daten) {
  try {
    return eingebauterStandard(k, daten, k.heute.value_or(systemDatum()));
  } catch (const std::exception& f) {
    std::cerr << "shiftselect-panel: cannot write the sample archive in " << daten.string() << ": "
              << f.what() << "\n";
    return std::nullopt;
  }
}

std::unique_ptr<Sitzung> gesichtErstellen(const QuickGesicht* quick, Gastgeber& gastgeber) {
  const auto melden = [](const QString& text) {
    std::cout << "Ergebnis " << jsonText(text.toStdString()) << std::endl;
  };
  if (quick) return quick->sitzung(gastgeber.texte(), melden);
  return std::make_unique<WidgetSitzung>(gastgeber.texte(), melden);
}

// The headless demo without a script: one picture of the calendar as it opens.
int demoBildSchreiben(Sitzung& sitzung, const fs::path& demoBild) {
  QCoreApplication::processEvents();
  std::string warum;
  if (!BildSchreiben(sitzung.bild(), demoBild, warum)) {
    std::cerr << "shiftselect-panel: cannot write " << lesbar(demoBild.string()) << " ("
              << lesbar(warum) << ")\n";
    return 1;
  }
  std::cout << "Wrote a picture of the calendar to " << demoBild.string() << "\n";
  return 0;
}

}  // namespace

int panelMain(int argc, char** argv, const QuickGesicht* quick) {
  const OptionenErgebnis gelesen = optionenLesen(std::vector<std::string>(argv + 1, argv + argc));
  if (!gelesen.fehler.empty() || gelesen.optionen.hilfe || gelesen.optionen.version)
    return hilfeOderVersion(gelesen, argv[0]);
  Optionen o = gelesen.optionen;
  if (o.quick && quick == nullptr) return quickProgrammStarten(argv);
  if (!o.headless && !bildschirmDa()) {
    std::cerr << "shiftselect-panel: no display (neither DISPLAY nor WAYLAND_DISPLAY is set); "
                 "running the headless demo instead.\n";
    o.headless = true;
  }
  QCoreApplication::setApplicationName(QStringLiteral("shiftselect"));
  const fs::path daten = datenOrdner();

  // Everything is read and checked before the toolkit starts and the control exists.
  KonfigErgebnis konfig = konfigurationLesen(o, daten);
  Skript skript;
  if (o.skript) {
    std::optional<Skript> gelesenesSkript = skriptHolen(*o.skript);
    if (!gelesenesSkript) return kFalscheEingabe;
    skript = std::move(*gelesenesSkript);
  }
  if (!konfig.fehler.empty() || !skript.fehler.empty()) return kFalscheEingabe;
  Konfiguration& k = konfig.konfiguration;
  if (o.heute) k.heute = o.heute;

  if (o.headless) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (o.quick) quick->vorbereiten(o.headless);
  QApplication app(argc, argv);

  if (o.konfiguration.empty()) {
    std::optional<Konfiguration> mitMuster = mitMusterarchiv(k, daten);
    if (!mitMuster) return 1;
    k = std::move(*mitMuster);
  }

  // Only now is every folder the control reads known, the built-in sample archive's included.
  const fs::path demoBild = daten / "shiftselect-demo.png";
  const bool demo = o.headless && !o.skript;
  if (const auto w = SchreibzielePruefen(k, skript,
                                         demo ? std::vector{demoBild} : std::vector<fs::path>{})) {
    std::cerr << "shiftselect-panel: " << *w << "\n";
    return kFalscheEingabe;
  }

  Gastgeber gastgeber(k, o.headless, paketOrdner() / "pictures",
                      [] { QCoreApplication::processEvents(); });
  const std::unique_ptr<Sitzung> gesicht = gesichtErstellen(o.quick ? quick : nullptr, gastgeber);
  Sitzung& sitzung = *gesicht;
  sitzung.zeigen();
  sitzung.konfigurationAnwenden(k.steuerung);

  if (o.skript)
    return skriptAusfuehren(skript.befehle, sitzung, gastgeber, std::cout, std::cerr);

  sitzung.oeffnen();
  if (demo) return demoBildSchreiben(sitzung, demoBild);
  return QApplication::exec();
}

}  // namespace pym::panel
