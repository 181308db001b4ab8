#include "shell/PYMShiftSelect.h"

#include <QPointer>

#include "global/Prozedur.h"
#include "shell/Standarddienste.h"
#include "shell/Teile.h"

namespace pym {

namespace {

std::string std8(const QString& s) { return s.toStdString(); }
QString qt8(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

PYMShiftSelect::PYMShiftSelect(QWidget* parent)
    : QtBildfeld((StandarddiensteErgaenzen(), parent)), t_(std::make_unique<Teile>(*this)) {
  setBackColor(kHellgrau);
  verdrahten();
  t_->f.eintragen();
}

PYMShiftSelect::~PYMShiftSelect() {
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
}

void PYMShiftSelect::setStart(bool v) {
  StartHelfer helfer;
  helfer.PositionierenKalender = [this](Int16 seite) { t_->b.PositionierenKalender(seite); };
  helfer.Sprachwechsel = [this] { VWSLangSelect_LanguageChange(0); };
  helfer.SeitenBreite = t_->b.SeitenBreite;
  helfer.SeitenAbstand = t_->b.SeitenAbstand;
  helfer.Vorlauf = t_->b.Vorlauf;
  StartLet(t_->k, v, helfer);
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
bool PYMShiftSelect::Beendet() const { return t_->e.Beendet; }

// The event carries the member itself: what the host's handler assigns to the argument replaces
// the member. The member is written back only when the handler changed the argument, so a handler
// that sets a property of the control instead is not overwritten. The handler may also delete the
// control or open it again; nothing is touched once the control is gone.
void PYMShiftSelect::TasteOK_Click() {
  Prozedur p("TasteOK_Click");
  p([&] { t_->f.o.TimerBewegung->setEnabled(false); });
  p([&] {
    Eigenschaften& e = t_->e;
    std::string& mitglied = e.ErgebnisOrdner.empty() ? e.DatumStr : e.ErgebnisOrdner;
    const QString vorher = qt8(mitglied);
    QString argument = vorher;
    const QPointer<PYMShiftSelect> lebt(this);
    emit Ergebnis(argument);
    if (lebt && argument != vorher) mitglied = std8(argument);
  });
}

void PYMShiftSelect::TasteEsc_Click() {
  Prozedur p("TasteEsc_Click");
  p([&] { t_->f.o.TimerBewegung->setEnabled(false); });
  p([&] {
    QString leer;
    emit Ergebnis(leer);
  });
}

void PYMShiftSelect::UserControl_Terminate() {
  Prozedur p("UserControl_Terminate");
  p([&] { t_->f.o.TimerBewegung->setEnabled(false); });
  p([&] { t_->e.Beendet = true; });
}

const Kalender& PYMShiftSelect::kalender() const { return t_->k; }
const Bewegung& PYMShiftSelect::bewegung() const { return t_->b; }
const Oberflaeche& PYMShiftSelect::oberflaeche() const { return t_->f.o; }

}  // namespace pym
