// The change reports of the accessibility tree. The control's state changes inside its handlers,
// which know nothing of the tools; so each handler that can change what the tools see is followed
// by a comparison with what they saw last, and the differences become events.
#include <QAccessible>
#include <QEvent>
#include <QPointer>
#include <functional>

#include "calendar/Kalender.h"
#include "motion/Bewegung.h"
#include "motion/Tastatur.h"
#include "shell/Steuerelement.h"
#include "shell/Zugaenglichkeit.h"
#include "shell/ZugangTeile.h"

namespace pym {

namespace {

const char* const kMelderName = "pymZugangMelder";

struct Anblick {
  QString datum;
  int seite = 0, taste = 0;
  bool ok = false;
  QStringList eintraege;
  int markiert = 0;  // one bit per marked entry
  int tastenseite = 0;
  bool fokus = false;
  bool vorAktiv = false, zurueckAktiv = false;
  bool operator==(const Anblick&) const = default;
};

Anblick ansehen(const Zugangsgesicht& g) {
  Anblick a;
  const Oberflaeche& o = g.kern().f.o;
  const Kalender& k = g.kern().k;
  if (o.DatumInd != nullptr) a.datum = QString::fromStdString(o.DatumInd->angezeigt());
  a.seite = k.auswahl().Seite.wert();
  a.taste = k.auswahl().Taste.wert();
  a.ok = o.TasteOK != nullptr && o.TasteOK->enabled();
  for (int i = 1; i <= 9; ++i) {
    if (!o.ZeitInd.existiert(i) || !o.ZeitInd(i).visible()) continue;
    a.eintraege.append(QString::fromStdString(o.ZeitInd(i).angezeigt()));
    if (o.ZeitInd(i).backColor() == kHellblau) a.markiert |= 1 << i;
  }
  a.fokus = g.fokus();
  // Pages a Start left for later count as built: they are built before they can come into view,
  // so the page the keys act on is one built already.
  bool gebaut = k.e.Init && k.e.Start && !k.e.Beendet;
  for (int i = 0; i < 6; ++i) gebaut = gebaut && (k.monate().Monate[i].Erstellt || k.ausstehend());
  if (gebaut) {
    a.tastenseite = g.kern().b.Tastenseite().wert();
    const Int16 index = Int16(a.tastenseite) * Int16(100);
    if (a.tastenseite >= 1 && !o.TasteVor.existiert(index)) g.kern().SeitenVollenden();
    if (a.tastenseite >= 1) {
      a.vorAktiv = o.TasteVor(index).enabled();
      a.zurueckAktiv = o.TasteZurueck(index).enabled();
    }
  }
  return a;
}

void senden(QAccessibleInterface* iface, QAccessible::Event art) {
  if (iface == nullptr) return;
  QAccessibleEvent e(iface, art);
  QAccessible::updateAccessibility(&e);
}

void zustandSenden(QAccessibleInterface* iface, QAccessible::State geaendert) {
  if (iface == nullptr) return;
  QAccessibleStateChangeEvent e(iface, geaendert);
  QAccessible::updateAccessibility(&e);
}

class Melder : public QObject {
 public:
  explicit Melder(Zugangsgesicht& g) : QObject(g.objekt()), g_(g) {
    setObjectName(kMelderName);
    g.objekt()->installEventFilter(this);
  }

  void melden() {
    // The view is kept also while no tool listens, so the first change a new listener sees is
    // reported against what was there before it.
    const Anblick jetzt = ansehen(g_);
    const Anblick vorher = letzter_;
    letzter_ = jetzt;
    if (jetzt == vorher || !QAccessible::isActive()) return;

    QAccessibleInterface* st = SteuerelementZugang(g_);
    if (jetzt.tastenseite != vorher.tastenseite || jetzt.vorAktiv != vorher.vorAktiv ||
        jetzt.zurueckAktiv != vorher.zurueckAktiv)
      senden(st, QAccessible::ObjectReorder);
    if (jetzt.datum != vorher.datum) senden(st, QAccessible::NameChanged);
    QAccessibleInterface* zelle = ZelleZugang(g_, jetzt.seite, jetzt.taste);
    if (jetzt.seite != vorher.seite || jetzt.taste != vorher.taste) {
      QAccessibleInterface* alt = ZelleZugang(g_, vorher.seite, vorher.taste);
      if (alt != nullptr) senden(alt, QAccessible::SelectionRemove);
      senden(zelle, QAccessible::Selection);
    }
    if (jetzt.fokus && (!vorher.fokus || jetzt.seite != vorher.seite || jetzt.taste != vorher.taste))
      senden(zelle != nullptr ? zelle : st, QAccessible::Focus);
    if (jetzt.ok != vorher.ok && g_.kern().f.o.TasteOK != nullptr) {
      QAccessible::State disabled;
      disabled.disabled = true;
      zustandSenden(ObjektZugang(dynamic_cast<QObject*>(g_.kern().f.o.TasteOK)), disabled);
    }
    QAccessibleInterface* liste = ListeZugang(g_);
    if (jetzt.eintraege != vorher.eintraege) senden(liste, QAccessible::ObjectReorder);
    if (jetzt.markiert != vorher.markiert) senden(liste, QAccessible::Selection);
  }

 protected:
  bool eventFilter(QObject* objekt, QEvent* e) override {
    // Qt has already moved the focus when these arrive.
    if (objekt == g_.objekt() && (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut))
      melden();
    return false;
  }

 private:
  Zugangsgesicht& g_;
  Anblick letzter_;
};

// Runs the handler, then the comparison, unless the handler's work ended the control (a host's
// Ergebnis slot may delete it).
template <class... A>
std::function<void(A...)> gefolgt(Zugangsgesicht& gesicht, std::function<void(A...)> handler) {
  if (!handler) return handler;
  Zugangsgesicht* g = &gesicht;
  QPointer<QObject> objekt(gesicht.objekt());
  return [g, objekt, handler](A... a) {
    // Copies on the stack: the handler may delete the element that holds this very function.
    const QPointer<QObject> wache = objekt;
    Zugangsgesicht* const gesicht = g;
    const std::function<void(A...)> h = handler;
    h(a...);
    if (wache) ZugangMelden(*gesicht);
  };
}

}  // namespace

void ZugangEinrichten(Zugangsgesicht& s) {
  // Ahead of the toolkit's own factories (Qt Quick installs its factory when its module loads),
  // which are asked after the one installed last.
  QAccessible::removeFactory(fabrik);
  QAccessible::installFactory(fabrik);
  GesichtAnmelden(s);
  new Melder(s);
  Oberflaeche& o = s.kern().f.o;

  auto weiter = [](auto& feld, Zugangsart art, auto wickeln) {
    auto vorher = feld.beimLaden;
    feld.beimLaden = [vorher, art, wickeln](Int16 i, auto& element) {
      if (vorher) vorher(i, element);
      ZugangMarkieren(dynamic_cast<QObject*>(&element), art, i.wert());
      wickeln(element);
    };
  };
  weiter(o.KalenderPic, Zugangsart::Seite, [&s](Bildfeld& b) { b.MouseUp = gefolgt(s, b.MouseUp); });
  weiter(o.ZeitInd, Zugangsart::Eintrag, [&s](VWSIndex& v) { v.MouseUp = gefolgt(s, v.MouseUp); });
  weiter(o.TasteVor, Zugangsart::Vor, [&s](Taste& t) { t.Click = gefolgt(s, t.Click); });
  weiter(o.TasteZurueck, Zugangsart::Zurueck, [&s](Taste& t) { t.Click = gefolgt(s, t.Click); });
  for (auto [taste, art] : {std::pair{o.TasteOK, Zugangsart::Ok}, std::pair{o.TasteEsc, Zugangsart::Esc}}) {
    if (taste == nullptr) continue;
    ZugangMarkieren(dynamic_cast<QObject*>(taste), art, 0);
    taste->Click = gefolgt(s, taste->Click);
  }
  if (o.TimerBewegung != nullptr) o.TimerBewegung->Timer = gefolgt(s, o.TimerBewegung->Timer);
  if (o.LangSelect != nullptr)
    o.LangSelect->LanguageChange = gefolgt(s, o.LangSelect->LanguageChange);
}

namespace {

Melder* melderVon(Zugangsgesicht& g) {
  return dynamic_cast<Melder*>(
      g.objekt()->findChild<QObject*>(kMelderName, Qt::FindDirectChildrenOnly));
}

}  // namespace

void ZugangMelden(Zugangsgesicht& g) {
  if (Melder* m = melderVon(g)) m->melden();
}

void ZugangBeenden(Zugangsgesicht& g) {
  delete melderVon(g);
  GesichtAbmelden(g);
}

}  // namespace pym
