#pragma once
// The control without its face: the stored properties, the child objects (made by the face's
// factory on the face's surface), the calendar and motion state, and what the entry points do. The
// QWidget face and the Qt Quick face each hold one and only translate types and raise their event.
#include <QObject>
#include <Qt>
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "calendar/Kalender.h"
#include "global/Panelprofil.h"
#include "motion/Bewegung.h"
#include "motion/Bewegungsumgebung.h"
#include "motion/KalenderTippziel.h"
#include "platform/Fabrik.h"
#include "global/Umgebung.h"
#include "shell/Formular.h"

namespace pym {

struct Initbilder;

class Steuerelement {
 public:
  // `flaeche` is the face's surface: the control's own picture box, the container of the others.
  // The face registers the design-time array elements (f.eintragen()) once it has hooked on what
  // it adds to the handlers.
  // The environment is shared with whatever else is handed it and must outlive the control.
  Steuerelement(Umgebung& umgebung, Fabrik& fabrik, Bildfeld& flaeche);
  // The host's destruction: ends the control unless it has been ended already.
  ~Steuerelement();
  Steuerelement(const Steuerelement&) = delete;
  Steuerelement& operator=(const Steuerelement&) = delete;

  // The event. On OK it gets the member that answers (ErgebnisOrdner, or DatumStr when that is
  // empty): what the face leaves in it stands. On Esc it gets null. The face's handler may destroy
  // the control; nothing of it is touched after the call.
  std::function<void(std::string* mitglied)> Ergebnis;

  // The 16-bit properties take any int: one outside 16 bits is reported as Overflow under the
  // setter's name and the stored value stays.
  void AktuelleMaschineLet(int v);
  void MaschinenBezeichnungLet(const std::string& v);
  void DatumFormatLet(int v);
  void ArchivDirLet(const std::string& v);
  void ArchivAppendixLet(const std::string& v);
  // Stores the value and runs the whole initialisation, whatever the value.
  void InitLet(bool v);
  // True opens the calendar on the preset shift (or the current month); false only stores it.
  void StartLet(bool v);
  // A new preset; it also forgets the folder of an earlier choice.
  void DatumStrLet(const std::string& v);
  bool InitGet() const;
  bool StartGet() const;
  // What a form designer shows in place of the control: the current month as Init and Start will
  // draw it, without reading the archive; the stored properties stay as they were.
  void Vorschau();

  void TasteOK_Click();
  void TasteEsc_Click();
  void UserControl_Terminate();
  void VWSLangSelect_LanguageChange(int argument);
  // Builds the pages the last Start left for later (it builds those in view and their
  // neighbours and page 1); run before anything can show or read them. The control runs it itself
  // when its event loop is about to wait (after the first frame is painted), on the first pointer
  // press or move, on a paging key, a key press, a language change and the accessibility tree.
  void SeitenVollenden();
  // What a key press (a Qt key code and its modifiers) does, or nothing for a key the control does
  // not take. Run it right away; it may raise Ergebnis, whose handler may destroy the control.
  std::function<void()> Tastenaktion(int taste, Qt::KeyboardModifiers umschalt);

  Umgebung& umgebung;
  Bildfeld& flaeche;
  Eigenschaften e;
  Formular f;
  Kalender k;
  Oberflaechenumgebung oberflaechenumgebung;
  KalenderTippziel tippziel;
  Bewegung b;

 private:
  // Without `archivLesen` the shift table stays as it is.
  void InitSequenz(bool archivLesen);
  // The phases of InitSequenz, each step reported under its procedure.
  void Anhalten(Prozedur& p);
  // Returns the strip's Left to keep: the earlier one on a panel of the same width, else none.
  std::optional<float> Auslegen(Prozedur& p);
  // Places the templates and gives each its picture, `streifenLinks` the strip's.
  void VorlagenPlatzieren(Prozedur& p, const Initbilder& bilder,
                          std::optional<float> streifenLinks);
  void ArchivLesen(Prozedur& p, bool archivLesen);
  // What motion is given at Init: the profile's strip geometry and the tuning values, which the
  // hidden tuning fields show.
  void BewegungEinrichten(Prozedur& p);
  void verdrahten();
  // The month captions in the display language; those of pages left for later are kept for them.
  void MonateBeschriften();

  // The panel's profile at the last Init (width 0 before the first); Start places the pages by its
  // strip geometry, which motion was given.
  Panelprofil profil_;
  QMetaObject::Connection leerlauf_;  // builds the pages left for later once the loop is idle
  std::array<std::string, 6> titelAusstehend_;  // their captions, page by page (empty: none)
};

}  // namespace pym
