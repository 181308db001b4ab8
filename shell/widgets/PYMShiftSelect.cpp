#include <ShiftSelect/PYMShiftSelect.h>

#include <QKeyEvent>
#include <QPointer>

#include "platform/qt/QtMeldung.h"
#include "shell/Standarddienste.h"
#include "shell/Tastendruck.h"
#include "shell/Text8.h"
#include "shell/Zugaenglichkeit.h"
#include "shell/widgets/Teile.h"

namespace pym {

namespace {

void standarddienste() {
  static QtMeldung meldung;
  StandarddiensteErgaenzen(StandardUmgebung().dienste, meldung, SHIFTSELECT_DATEN_VON_LIB);
}

}  // namespace

PYMShiftSelect::PYMShiftSelect(QWidget* parent)
    : QWidget(parent), t_((standarddienste(), std::make_unique<Teile>(*this))) {
  // The panel's layout is in twips for one screen size: a layout must neither stretch nor squeeze it.
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  // The event carries the member itself: what the host's handler assigns to the argument replaces
  // the member. The member is written back only when the handler changed the argument, so a
  // handler that sets a property of the control instead is not overwritten. ErgebnisGemeldet then
  // tells the value that stands; a handler that deleted the control ends it all.
  t_->s.Ergebnis = [this](std::string* mitglied) {
    PYMShiftSelect* const selbst = this;
    const QPointer<PYMShiftSelect> da(selbst);
    if (!mitglied) {
      QString leer;
      emit selbst->Ergebnis(leer);
      // What a handler assigns to the temporary is dropped: Esc always stands as "".
      if (da) emit selbst->ErgebnisGemeldet(QString());
      return;
    }
    const QString vorher = Qt8(*mitglied);
    QString argument = vorher;
    emit selbst->Ergebnis(argument);
    if (!da) return;
    if (argument != vorher) *mitglied = Std8(argument);
    emit selbst->ErgebnisGemeldet(argument);
  };
  ZugangEinrichten(t_->zugang);
  t_->s.f.eintragen();
  // Click and Tab give the focus; the selected key is the cursor, so nothing else shows it.
  setFocusPolicy(Qt::StrongFocus);
}

PYMShiftSelect::~PYMShiftSelect() { ZugangBeenden(t_->zugang); }

void PYMShiftSelect::setAktuelleMaschine(int v) { t_->s.AktuelleMaschineLet(v); }
void PYMShiftSelect::setMaschinenBezeichnung(const QString& v) {
  t_->s.MaschinenBezeichnungLet(Std8(v));
}
void PYMShiftSelect::setDatumFormat(int v) { t_->s.DatumFormatLet(v); }
void PYMShiftSelect::setArchivDir(const QString& v) { t_->s.ArchivDirLet(Std8(v)); }
void PYMShiftSelect::setArchivAppendix(const QString& v) { t_->s.ArchivAppendixLet(Std8(v)); }
void PYMShiftSelect::setDatumStr(const QString& v) { t_->s.DatumStrLet(Std8(v)); }

void PYMShiftSelect::setInit(bool v) {
  t_->s.InitLet(v);
  setFixedSize(t_->flaeche.size());
  ZugangMelden(t_->zugang);
}

void PYMShiftSelect::Vorschau() { t_->s.Vorschau(); }

QSize PYMShiftSelect::sizeHint() const { return t_->flaeche.size(); }
QSize PYMShiftSelect::minimumSizeHint() const { return t_->flaeche.size(); }

void PYMShiftSelect::setStart(bool v) {
  t_->s.StartLet(v);
  ZugangMelden(t_->zugang);
}

void PYMShiftSelect::keyPressEvent(QKeyEvent* e) {
  if (!TasteAusfuehren(*this, t_->s, t_->zugang, *e)) QWidget::keyPressEvent(e);
}

int PYMShiftSelect::AktuelleMaschine() const { return t_->s.e.AktuelleMaschine.wert(); }
QString PYMShiftSelect::MaschinenBezeichnung() const { return Qt8(t_->s.e.MaschinenBezeichnung); }
int PYMShiftSelect::DatumFormat() const { return t_->s.e.DatumFormat.wert(); }
QString PYMShiftSelect::ArchivDir() const { return Qt8(t_->s.e.ArchivDir); }
QString PYMShiftSelect::ArchivAppendix() const { return Qt8(t_->s.e.ArchivAppendix); }
bool PYMShiftSelect::Init() const { return t_->s.InitGet(); }
bool PYMShiftSelect::Start() const { return t_->s.StartGet(); }
QString PYMShiftSelect::DatumStr() const { return Qt8(t_->s.e.DatumStr); }
QString PYMShiftSelect::ErgebnisOrdner() const { return Qt8(t_->s.e.ErgebnisOrdner); }

void PYMShiftSelect::TasteOK_Click() { t_->s.TasteOK_Click(); }
void PYMShiftSelect::TasteEsc_Click() { t_->s.TasteEsc_Click(); }

}  // namespace pym
