#include "shell/quick/QuickShiftSelect.h"

#include <QKeyEvent>

#include "platform/qtgui/Standardfehlermeldung.h"
#include "platform/quick/QuickBildfeld.h"
#include "platform/quick/QuickFabrik.h"
#include "shell/Standarddienste.h"
#include "shell/Steuerelement.h"
#include "shell/Tastendruck.h"
#include "shell/Text8.h"
#include "shell/quick/QuickZugang.h"

namespace pym {

namespace {

void standarddienste() {
  // A Qt Quick host has no modal box of the toolkit's widgets; unless the host installs its own
  // message service, a message goes to standard error.
  static StandardfehlerMeldung meldung;
  StandarddiensteErgaenzen(StandardUmgebung().dienste, meldung, SHIFTSELECT_DATEN_VON_QML);
}

}  // namespace

QuickShiftSelect::QuickShiftSelect(QQuickItem* parent)
    : QQuickItem(parent), fabrik_((standarddienste(), QuickFabrik(StandardUmgebung().dienste))),
      flaeche_(new QuickBildfeld(this, StandardUmgebung().dienste)),
      s_(std::make_unique<Steuerelement>(StandardUmgebung(), *fabrik_, *flaeche_)) {
  s_->Ergebnis = [this](std::string* mitglied) { melden(mitglied); };
  zugang_ = std::make_unique<QuickZugang>(*this, *s_);
  ZugangEinrichten(*zugang_);
  s_->f.eintragen();
  // The strip moves as a whole: as one picture, a move of it paints nothing.
  dynamic_cast<QuickBildfeld&>(vorhanden(s_->f.o.HauptPic)).alsEinBildZeigen();
  // A click gives the focus; the selected key is the cursor, so nothing else shows it.
  setActiveFocusOnTab(true);
  setFiltersChildMouseEvents(true);
}

bool QuickShiftSelect::childMouseEventFilter(QQuickItem* /*kind*/, QEvent* e) {
  if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::TouchBegin)
    forceActiveFocus(Qt::MouseFocusReason);
  return false;
}

void QuickShiftSelect::keyPressEvent(QKeyEvent* e) {
  if (!TasteAusfuehren(*this, *s_, *zugang_, *e)) QQuickItem::keyPressEvent(e);
}

QuickShiftSelect::~QuickShiftSelect() { ZugangBeenden(*zugang_); }

// The handler sees the member's text as `datumStr`; what it assigns replaces the member after OK.
// A handler that destroyed the item ends it all.
void QuickShiftSelect::melden(std::string* mitglied) {
  QuickShiftSelect* const selbst = this;
  const QPointer<QuickShiftSelect> da(selbst);
  QString argument = mitglied ? Qt8(*mitglied) : QString();
  const QString vorher = argument;
  QString* const aeusseres = argument_;
  argument_ = &argument;
  emit selbst->ergebnisGemeldet(argument);
  if (!da) return;
  selbst->argument_ = aeusseres;
  if (mitglied && argument != vorher) *mitglied = Std8(argument);
  emit selbst->geaendert();
}

int QuickShiftSelect::aktuelleMaschine() const { return s_->e.AktuelleMaschine.wert(); }
void QuickShiftSelect::setAktuelleMaschine(int v) {
  s_->AktuelleMaschineLet(v);
  emit geaendert();
}
QString QuickShiftSelect::maschinenBezeichnung() const { return Qt8(s_->e.MaschinenBezeichnung); }
void QuickShiftSelect::setMaschinenBezeichnung(const QString& v) {
  s_->MaschinenBezeichnungLet(Std8(v));
  emit geaendert();
}
int QuickShiftSelect::datumFormat() const { return s_->e.DatumFormat.wert(); }
void QuickShiftSelect::setDatumFormat(int v) {
  s_->DatumFormatLet(v);
  emit geaendert();
}
QString QuickShiftSelect::archivDir() const { return Qt8(s_->e.ArchivDir); }
void QuickShiftSelect::setArchivDir(const QString& v) {
  s_->ArchivDirLet(Std8(v));
  emit geaendert();
}
QString QuickShiftSelect::archivAppendix() const { return Qt8(s_->e.ArchivAppendix); }
void QuickShiftSelect::setArchivAppendix(const QString& v) {
  s_->ArchivAppendixLet(Std8(v));
  emit geaendert();
}
bool QuickShiftSelect::init() const { return s_->InitGet(); }
void QuickShiftSelect::setInit(bool v) {
  s_->InitLet(v);
  setImplicitSize(flaeche_->width(), flaeche_->height());
  ZugangMelden(*zugang_);
  emit geaendert();
}
bool QuickShiftSelect::start() const { return s_->StartGet(); }
void QuickShiftSelect::setStart(bool v) {
  s_->StartLet(v);
  ZugangMelden(*zugang_);
  emit geaendert();
}
QString QuickShiftSelect::datumStr() const {
  return argument_ ? *argument_ : Qt8(s_->e.DatumStr);
}
void QuickShiftSelect::setDatumStr(const QString& v) {
  if (argument_) {
    *argument_ = v;
    return;
  }
  s_->DatumStrLet(Std8(v));
  emit geaendert();
}

void QuickShiftSelect::tasteOK() { s_->TasteOK_Click(); }
void QuickShiftSelect::tasteEsc() { s_->TasteEsc_Click(); }

}  // namespace pym
