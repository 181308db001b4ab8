#include "shell/Steuerelement.h"

#include "core/Prozedur.h"

namespace pym {

Steuerelement::Steuerelement(Fabrik& fabrik, Bildfeld& flaeche_)
    : flaeche(flaeche_), f(fabrik, flaeche_), k(f.o, e), lage(f.o), b(k, lage) {
  flaeche.setBackColor(kHellgrau);
  verdrahten();
}

Steuerelement::~Steuerelement() {
  if (!e.Beendet) UserControl_Terminate();
}

void Steuerelement::verdrahten() {
  Oberflaeche& o = f.o;

  o.KalenderPic.beimLaden = [this](Int16 i, Bildfeld& seite) {
    seite.MouseDown = [this, i](Int16, Int16, float x, float y) { b.KalenderPic_MouseDown(i, x, y); };
    seite.MouseMove = [this, i](Int16, Int16, float x, float) { b.KalenderPic_MouseMove(i, x); };
    seite.MouseUp = [this, i](Int16, Int16, float x, float y) { b.KalenderPic_MouseUp(i, x, y); };
  };
  o.HauptPic->MouseDown = [this](Int16, Int16, float x, float) { b.HauptPic_MouseDown(x); };
  o.HauptPic->MouseMove = [this](Int16, Int16, float x, float) { b.HauptPic_MouseMove(x); };
  o.HauptPic->MouseUp = [this](Int16, Int16, float x, float) { b.HauptPic_MouseUp(x); };
  o.TasteVor.beimLaden = [this](Int16 i, Taste& t) { t.Click = [this, i] { b.TasteVor_Click(i); }; };
  o.TasteZurueck.beimLaden = [this](Int16 i, Taste& t) {
    t.Click = [this, i] { b.TasteZurueck_Click(i); };
  };
  o.ZeitInd.beimLaden = [this](Int16 i, VWSIndex& z) {
    z.MouseUp = [this, i](Int16, Int16, float, float) { ZeitInd_MouseUp(k, i); };
  };
  o.TasteOK->Click = [this] { TasteOK_Click(); };
  o.TasteEsc->Click = [this] { TasteEsc_Click(); };
  o.TimerBewegung->Timer = [this] { b.TimerBewegung_Timer(); };
  o.Text1->Change = [this] { b.Text1_Change(); };
  o.Text2->Change = [this] { b.Text2_Change(); };
  o.Text3->Change = [this] { b.Text3_Change(); };
  o.LangSelect->LanguageChange = [this](int a) { VWSLangSelect_LanguageChange(a); };
}

void Steuerelement::AktuelleMaschineLet(int v) {
  Prozedur("AktuelleMaschineLet")([&] { e.AktuelleMaschine = Int16(v); });
}
void Steuerelement::MaschinenBezeichnungLet(const std::string& v) {
  Prozedur("MaschinenBezeichnungLet")([&] { e.MaschinenBezeichnung = v; });
}
void Steuerelement::DatumFormatLet(int v) {
  Prozedur("DatumFormatLet")([&] { e.DatumFormat = Int16(v); });
}
void Steuerelement::ArchivDirLet(const std::string& v) {
  Prozedur("ArchivDirLet")([&] { e.ArchivDir = v; });
}
void Steuerelement::ArchivAppendixLet(const std::string& v) {
  Prozedur("ArchivAppendixLet")([&] { e.ArchivAppendix = v; });
}
void Steuerelement::DatumStrLet(const std::string& v) {
  Prozedur p("DatumStrLet");
  p([&] { e.DatumStr = v; });
  // A new preset must not be answered with the folder of an earlier choice.
  p([&] { e.ErgebnisOrdner.clear(); });
}

void Steuerelement::InitLet(bool v) {
  Prozedur p("InitLet");
  p([&] { e.Init = v; });
  InitSequenz(true);
}

void Steuerelement::StartLet(bool v) {
  if (v) {
    // An opening starts the motion as a created control's, as Init does.
    Prozedur p("StartLet");
    p([&] { vorhanden(f.o.TimerBewegung).setEnabled(false); });
    p([&] { b.Zuruecksetzen(); });
  }
  StartErgebnis ergebnis = pym::StartLet(k, v, profil_.streifen);
  if (ergebnis.zentrieren != 0) b.PositionierenKalender(ergebnis.zentrieren);
  if (ergebnis.beschriften) VWSLangSelect_LanguageChange(0);
}

bool Steuerelement::InitGet() const {
  return Prozedur("InitGet").wert(false, [&] { return e.Init; });
}
bool Steuerelement::StartGet() const {
  return Prozedur("StartGet").wert(false, [&] { return e.Start; });
}

// The event carries the member itself; a handler that destroyed the control ends it all, as
// nothing after the call touches the control. Called by the host, a key does what its click does:
// nothing while it is disabled. A glide under way ends on the page it would have come to rest on.
void Steuerelement::TasteOK_Click() {
  Prozedur p("TasteOK_Click");
  if (!p.wert(false, [&] { return vorhanden(f.o.TasteOK).enabled(); })) return;
  p([&] {
    if (b.Zustand == Geste::Gleiten) b.GleitenVollenden();
  });
  p([&] {
    if (Ergebnis) Ergebnis(e.ErgebnisOrdner.empty() ? &e.DatumStr : &e.ErgebnisOrdner);
  });
}

void Steuerelement::TasteEsc_Click() {
  Prozedur p("TasteEsc_Click");
  if (!p.wert(false, [&] { return vorhanden(f.o.TasteEsc).enabled(); })) return;
  p([&] {
    if (b.Zustand == Geste::Gleiten) b.GleitenVollenden();
  });
  p([&] {
    if (Ergebnis) Ergebnis(nullptr);
  });
}

void Steuerelement::UserControl_Terminate() {
  Prozedur p("UserControl_Terminate");
  p([&] { f.o.TimerBewegung->setEnabled(false); });
  p([&] { e.Beendet = true; });
}

}  // namespace pym
