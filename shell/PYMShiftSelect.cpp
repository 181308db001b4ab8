#include <ShiftSelect/PYMShiftSelect.h>

#include <QPointer>

#include "core/Prozedur.h"
#include "shell/Standarddienste.h"
#include "shell/Teile.h"
#include "shell/Zugaenglichkeit.h"

namespace pym {

namespace {

std::string std8(const QString& s) { return s.toStdString(); }
QString qt8(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

PYMShiftSelect::PYMShiftSelect(QWidget* parent)
    : QWidget(parent), t_((StandarddiensteErgaenzen(), std::make_unique<Teile>(*this))) {
  // The panel's layout is in twips for one screen size: a layout must neither stretch nor squeeze it.
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  t_->flaeche.setBackColor(kHellgrau);
  verdrahten();
  ZugangEinrichten(*this, t_->f.o);
  t_->f.eintragen();
  // Click and Tab give the focus; the selected key is the cursor, so nothing else shows it.
  setFocusPolicy(Qt::StrongFocus);
}

PYMShiftSelect::~PYMShiftSelect() {
  ZugangBeenden(*this);
  if (!t_->e.Beendet) UserControl_Terminate();
}

void PYMShiftSelect::verdrahten() {
  Oberflaeche& o = t_->f.o;
  Bewegung& b = t_->b;
  Kalender& k = t_->k;

  o.KalenderPic.beimLaden = [&b](Int16 i, Bildfeld& seite) {
    seite.MouseDown = [&b, i](Int16, Int16, float x, float y) { b.KalenderPic_MouseDown(i, x, y); };
    seite.MouseMove = [&b, i](Int16, Int16, float x, float) { b.KalenderPic_MouseMove(i, x); };
    seite.MouseUp = [&b, i](Int16, Int16, float x, float y) { b.KalenderPic_MouseUp(i, x, y); };
  };
  o.HauptPic->MouseDown = [&b](Int16, Int16, float x, float) { b.HauptPic_MouseDown(x); };
  o.HauptPic->MouseMove = [&b](Int16, Int16, float x, float) { b.HauptPic_MouseMove(x); };
  o.HauptPic->MouseUp = [&b](Int16, Int16, float x, float) { b.HauptPic_MouseUp(x); };
  o.TasteVor.beimLaden = [&b](Int16 i, Taste& t) { t.Click = [&b, i] { b.TasteVor_Click(i); }; };
  o.TasteZurueck.beimLaden = [&b](Int16 i, Taste& t) {
    t.Click = [&b, i] { b.TasteZurueck_Click(i); };
  };
  o.ZeitInd.beimLaden = [&k](Int16 i, VWSIndex& z) {
    z.MouseUp = [&k, i](Int16, Int16, float, float) { ZeitInd_MouseUp(k, i); };
  };
  o.TasteOK->Click = [this] { TasteOK_Click(); };
  o.TasteEsc->Click = [this] { TasteEsc_Click(); };
  o.TimerBewegung->Timer = [&b] { b.TimerBewegung_Timer(); };
  o.Text1->Change = [&b] { b.Text1_Change(); };
  o.Text2->Change = [&b] { b.Text2_Change(); };
  o.Text3->Change = [&b] { b.Text3_Change(); };
  o.LangSelect->LanguageChange = [this](int a) { VWSLangSelect_LanguageChange(a); };
}

void PYMShiftSelect::setAktuelleMaschine(qint16 v) {
  Prozedur("AktuelleMaschineLet")([&] { t_->e.AktuelleMaschine = v; });
}
void PYMShiftSelect::setMaschinenBezeichnung(const QString& v) {
  Prozedur("MaschinenBezeichnungLet")([&] { t_->e.MaschinenBezeichnung = std8(v); });
}
void PYMShiftSelect::setDatumFormat(qint16 v) {
  Prozedur("DatumFormatLet")([&] { t_->e.DatumFormat = v; });
}
void PYMShiftSelect::setArchivDir(const QString& v) {
  Prozedur("ArchivDirLet")([&] { t_->e.ArchivDir = std8(v); });
}
void PYMShiftSelect::setArchivAppendix(const QString& v) {
  Prozedur("ArchivAppendixLet")([&] { t_->e.ArchivAppendix = std8(v); });
}
void PYMShiftSelect::setDatumStr(const QString& v) {
  Prozedur p("DatumStrLet");
  p([&] { t_->e.DatumStr = std8(v); });
  // A new preset must not be answered with the folder of an earlier choice.
  p([&] { t_->e.ErgebnisOrdner.clear(); });
}

void PYMShiftSelect::setInit(bool v) {
  Prozedur p("InitLet");
  p([&] { t_->e.Init = v; });
  InitSequenz();
  setFixedSize(t_->flaeche.size());
  ZugangMelden(*this);
}

QSize PYMShiftSelect::sizeHint() const { return t_->flaeche.size(); }
QSize PYMShiftSelect::minimumSizeHint() const { return t_->flaeche.size(); }

void PYMShiftSelect::setStart(bool v) {
  const Bewegung& b = t_->b;
  StartErgebnis ergebnis = StartLet(t_->k, v, {b.SeitenBreite, b.SeitenAbstand, b.Vorlauf});
  if (ergebnis.zentrieren != 0) t_->b.PositionierenKalender(ergebnis.zentrieren);
  if (ergebnis.beschriften) VWSLangSelect_LanguageChange(0);
  ZugangMelden(*this);
}

qint16 PYMShiftSelect::AktuelleMaschine() const {
  return static_cast<qint16>(t_->e.AktuelleMaschine.wert());
}
QString PYMShiftSelect::MaschinenBezeichnung() const { return qt8(t_->e.MaschinenBezeichnung); }
qint16 PYMShiftSelect::DatumFormat() const { return static_cast<qint16>(t_->e.DatumFormat.wert()); }
QString PYMShiftSelect::ArchivDir() const { return qt8(t_->e.ArchivDir); }
QString PYMShiftSelect::ArchivAppendix() const { return qt8(t_->e.ArchivAppendix); }
bool PYMShiftSelect::Init() const {
  bool v = false;
  Prozedur("InitGet")([&] { v = t_->e.Init; });
  return v;
}
bool PYMShiftSelect::Start() const {
  bool v = false;
  Prozedur("StartGet")([&] { v = t_->e.Start; });
  return v;
}
QString PYMShiftSelect::DatumStr() const { return qt8(t_->e.DatumStr); }
QString PYMShiftSelect::ErgebnisOrdner() const { return qt8(t_->e.ErgebnisOrdner); }

// The event carries the member itself: what the host's handler assigns to the argument replaces
// the member. The member is written back only when the handler changed the argument, so a handler
// that sets a property of the control instead is not overwritten. ErgebnisGemeldet then tells the
// value that stands; a handler that deleted the control ends it all.
static void alsReferenz(PYMShiftSelect& s, std::string& mitglied) {
  const QPointer<PYMShiftSelect> da(&s);
  const QString vorher = qt8(mitglied);
  QString argument = vorher;
  emit s.Ergebnis(argument);
  if (!da) return;
  if (argument != vorher) mitglied = std8(argument);
  emit s.ErgebnisGemeldet(argument);
}

void PYMShiftSelect::TasteOK_Click() {
  Prozedur p("TasteOK_Click");
  p([&] { t_->f.o.TimerBewegung->setEnabled(false); });
  p([&] {
    Eigenschaften& e = t_->e;
    alsReferenz(*this, e.ErgebnisOrdner.empty() ? e.DatumStr : e.ErgebnisOrdner);
  });
}

void PYMShiftSelect::TasteEsc_Click() {
  Prozedur p("TasteEsc_Click");
  p([&] { t_->f.o.TimerBewegung->setEnabled(false); });
  p([&] {
    const QPointer<PYMShiftSelect> da(this);
    QString leer;
    emit Ergebnis(leer);
    // What a handler assigns to the temporary is dropped: Esc always stands as "".
    if (da) emit ErgebnisGemeldet(QString());
  });
}

void PYMShiftSelect::UserControl_Terminate() {
  Prozedur p("UserControl_Terminate");
  p([&] { t_->f.o.TimerBewegung->setEnabled(false); });
  p([&] { t_->e.Beendet = true; });
}

}  // namespace pym
