#include "shell/Steuerelement.h"

#include <QAbstractEventDispatcher>

#include "core/Prozedur.h"

namespace pym {

Steuerelement::Steuerelement(Umgebung& umgebung_, Fabrik& fabrik, Bildfeld& flaeche_)
    : umgebung(umgebung_), flaeche(flaeche_), f(umgebung_.dienste, fabrik, flaeche_),
      k(umgebung_, f.o, e), oberflaechenumgebung(f.o, umgebung_.dienste), tippziel(k),
      b(umgebung_, oberflaechenumgebung, tippziel) {
  flaeche.setBackColor(kHellgrau);
  verdrahten();
}

Steuerelement::~Steuerelement() {
  QObject::disconnect(leerlauf_);
  if (!e.Beendet) UserControl_Terminate();
}

void Steuerelement::verdrahten() {
  Oberflaeche& o = f.o;

  // A press or move may bring the pages out of view into it, and so may paging.
  o.KalenderPic.beimLaden = [this](Int16 i, Bildfeld& seite) {
    seite.MouseDown = [this, i](Int16, Int16, float x, float y) {
      SeitenVollenden();
      b.KalenderPic_MouseDown(i, x, y);
    };
    seite.MouseMove = [this, i](Int16, Int16, float x, float) {
      SeitenVollenden();
      b.KalenderPic_MouseMove(i, x);
    };
    seite.MouseUp = [this, i](Int16, Int16, float x, float y) { b.KalenderPic_MouseUp(i, x, y); };
  };
  o.HauptPic->MouseDown = [this](Int16, Int16, float x, float) {
    SeitenVollenden();
    b.HauptPic_MouseDown(x);
  };
  o.HauptPic->MouseMove = [this](Int16, Int16, float x, float) {
    SeitenVollenden();
    b.HauptPic_MouseMove(x);
  };
  o.HauptPic->MouseUp = [this](Int16, Int16, float x, float) { b.HauptPic_MouseUp(x); };
  o.TasteVor.beimLaden = [this](Int16 i, Taste& t) {
    t.Click = [this, i] {
      SeitenVollenden();
      b.TasteVor_Click(i);
    };
  };
  o.TasteZurueck.beimLaden = [this](Int16 i, Taste& t) {
    t.Click = [this, i] {
      SeitenVollenden();
      b.TasteZurueck_Click(i);
    };
  };
  o.ZeitInd.beimLaden = [this](Int16 i, VWSIndex& z) {
    z.MouseUp = [this, i](Int16, Int16, float, float) { k.ZeitInd_MouseUp(i); };
  };
  o.TasteOK->Click = [this] { TasteOK_Click(); };
  o.TasteEsc->Click = [this] { TasteEsc_Click(); };
  o.TimerBewegung->Timer = [this] { b.TimerBewegung_Timer(); };
  o.Text1->Change = [this] { b.Text1_Change(f.o.Text1); };
  o.Text2->Change = [this] { b.Text2_Change(f.o.Text2); };
  o.Text3->Change = [this] { b.Text3_Change(f.o.Text3); };
  o.LangSelect->LanguageChange = [this](int a) { VWSLangSelect_LanguageChange(a); };
}

void Steuerelement::AktuelleMaschineLet(int v) {
  Prozedur(umgebung, "AktuelleMaschineLet")([&] { e.AktuelleMaschine = Int16(v); });
}
void Steuerelement::MaschinenBezeichnungLet(const std::string& v) {
  Prozedur(umgebung, "MaschinenBezeichnungLet")([&] { e.MaschinenBezeichnung = v; });
}
void Steuerelement::DatumFormatLet(int v) {
  Prozedur(umgebung, "DatumFormatLet")([&] { e.DatumFormat = Int16(v); });
}
void Steuerelement::ArchivDirLet(const std::string& v) {
  Prozedur(umgebung, "ArchivDirLet")([&] { e.ArchivDir = v; });
}
void Steuerelement::ArchivAppendixLet(const std::string& v) {
  Prozedur(umgebung, "ArchivAppendixLet")([&] { e.ArchivAppendix = v; });
}
void Steuerelement::DatumStrLet(const std::string& v) {
  Prozedur p(umgebung, "DatumStrLet");
  p([&] { e.DatumStr = v; });
  // A new preset must not be answered with the folder of an earlier choice.
  p([&] { e.ErgebnisOrdner.clear(); });
}

void Steuerelement::InitLet(bool v) {
  Prozedur p(umgebung, "InitLet");
  p([&] { e.Init = v; });
  InitSequenz(true);
}

void Steuerelement::StartLet(bool v) {
  if (v) {
    // An opening starts the motion as a created control's, as Init does.
    Prozedur p(umgebung, "StartLet");
    b.Anhalten(p);
  }
  StartErgebnis ergebnis = pym::StartLet(k, v, profil_.streifen);
  if (ergebnis.zentrieren != 0) b.PositionierenKalender(ergebnis.zentrieren);
  if (ergebnis.beschriften) MonateBeschriften();
  // Idle is when the event loop is about to wait: the events queued now, the first paint among
  // them, go first. A zero timer would fire before the window's first paint.
  QAbstractEventDispatcher* schleife = QAbstractEventDispatcher::instance();
  if (k.ausstehend() && !leerlauf_ && schleife != nullptr)
    leerlauf_ = QObject::connect(schleife, &QAbstractEventDispatcher::aboutToBlock,
                                 [this] { SeitenVollenden(); });
}

bool Steuerelement::InitGet() const {
  return Prozedur(umgebung, "InitGet").wert(false, [&] { return e.Init; });
}
bool Steuerelement::StartGet() const {
  return Prozedur(umgebung, "StartGet").wert(false, [&] { return e.Start; });
}

// The event carries the member itself; a handler that destroyed the control ends it all, as
// nothing after the call touches the control. Called by the host, a key does what its click does:
// nothing while it is disabled. A glide under way ends on the page it would have come to rest on.
void Steuerelement::TasteOK_Click() {
  Prozedur p(umgebung, "TasteOK_Click");
  if (!p.wert(false, [&] { return vorhanden(f.o.TasteOK).enabled(); })) return;
  p([&] {
    if (b.gleitet()) b.GleitenVollenden();
  });
  p([&] {
    if (Ergebnis) Ergebnis(e.ErgebnisOrdner.empty() ? &e.DatumStr : &e.ErgebnisOrdner);
  });
}

void Steuerelement::TasteEsc_Click() {
  Prozedur p(umgebung, "TasteEsc_Click");
  if (!p.wert(false, [&] { return vorhanden(f.o.TasteEsc).enabled(); })) return;
  p([&] {
    if (b.gleitet()) b.GleitenVollenden();
  });
  p([&] {
    if (Ergebnis) Ergebnis(nullptr);
  });
}

void Steuerelement::UserControl_Terminate() {
  Prozedur p(umgebung, "UserControl_Terminate");
  p([&] { f.o.TimerBewegung->setEnabled(false); });
  p([&] { e.Beendet = true; });
}

}  // namespace pym
