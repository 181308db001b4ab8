#pragma once
// A real control on the offscreen platform with in-memory host services, a temporary archive that a
// test fills file by file, a fixed date and virtual time. Pointer input goes through the window as
// real events, so it reaches the child under the press with the toolkit's capture.
#include <QPoint>
#include <QPointer>
#include <QString>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "global/Umgebung.h"
#include "platform/virtuell/VirtuelleZeit.h"
#include <ShiftSelect/PYMShiftSelect.h>

#include "shell/widgets/Innen.h"
#include "support/Fakes.h"

namespace pym::test {

struct PanelOptionen {
  int aufloesung = 1280;
  Datum heute{2024, 5, 20};
  bool arabisch = false;
  std::string maschine = "X7";
  std::string appendix = "S";
};

class Panel {
 public:
  explicit Panel(PanelOptionen optionen = {});
  ~Panel();
  Panel(const Panel&) = delete;
  Panel& operator=(const Panel&) = delete;

  // Writes a shift file HX7S<ddmmyy>_<nn>.CSV into numbered folder `ordner` (1..8) or, with 0, into
  // the archive folder; line 8 is `zeile8`. Returns its path.
  std::filesystem::path schicht(int ordner, const std::string& ddmmyy, const std::string& nn,
                                const std::string& zeile8 = "Schicht;06:00:00;14:00:00;");
  // The same file at any path (its folder made).
  static void schichtSchreiben(const std::filesystem::path& pfad, const std::string& zeile8);

  PYMShiftSelect& s() { return *steuerelement_; }
  const PYMShiftSelect& s() const { return *steuerelement_; }
  // Sets the archive properties, then Init.
  void init();
  // Sets DatumStr (when given), then Start, and lets the control build the pages it leaves for
  // its idle time.
  void start(const std::string& preset = {});
  void initUndStart(const std::string& preset = {}) {
    init();
    start(preset);
  }

  // Pixel position, relative to the control, of the centre of day key `taste` on page `seite`.
  QPoint tastenMitte(int seite, int taste) const;
  // Pixel position, relative to the control, of the centre of shift entry ZeitInd(n).
  QPoint schichtMitte(int n) const;
  // Whether page `seite` is centred in the window, and which page is (0 for none).
  bool zentriert(int seite) const;
  int mittigeSeite() const;

  void druecken(QPoint p);
  void bewegen(QPoint p);
  void loslassen(QPoint p);
  void tippen(QPoint p);
  void warten(std::uint32_t ms) { zeit.vergehen(ms); }
  bool ruhe() { return zeit.bisRuhe(10000); }

  std::filesystem::path wurzel;  // stands for drive C:; the archive folder is wurzel/Archiv
  VirtuelleZeit zeit;
  SpeicherVariablen variablen;
  SpeicherDateinamen dateinamen;
  SpeicherTexte texte;
  AufzeichnendeMeldung meldungen;
  std::vector<Bericht> berichte;
  std::vector<QString> ergebnisse;
  PanelOptionen optionen;

 private:
  Dienste vorher_;
  // A host's slot may delete the control; the panel then has none to delete.
  QPointer<PYMShiftSelect> steuerelement_;
};

// The folder of the pictures that come with the control (the generator's output in the sources).
std::string bilderOrdner();

}  // namespace pym::test
