// The change reports of the accessibility tree. The control's state changes inside its handlers,
// which know nothing of the tools; so each handler that can change what the tools see is followed
// by a comparison with what they saw last, and the differences become events.
#include <QAccessible>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <functional>

#include "calendar/Kalender.h"
#include "motion/Bewegung.h"
#include "motion/Tastatur.h"
#include "shell/widgets/Innen.h"
#include "shell/widgets/Zugaenglichkeit.h"
#include "shell/widgets/ZugangTeile.h"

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

Anblick ansehen(const PYMShiftSelect& s) {
  Anblick a;
  const Oberflaeche& o = Innen::oberflaeche(s);
  const Kalender& k = Innen::kalender(s);
  if (o.DatumInd != nullptr) a.datum = QString::fromStdString(o.DatumInd->angezeigt());
  a.seite = k.raster.GewaehlteSeite.wert();
  a.taste = k.raster.GewaehlteTaste.wert();
  a.ok = o.TasteOK != nullptr && o.TasteOK->enabled();
  for (int i = 1; i <= 9; ++i) {
    if (!o.ZeitInd.existiert(i) || !o.ZeitInd(i).visible()) continue;
    a.eintraege.append(QString::fromStdString(o.ZeitInd(i).angezeigt()));
    if (o.ZeitInd(i).backColor() == kHellblau) a.markiert |= 1 << i;
  }
  a.fokus = s.hasFocus();
  bool gebaut = k.e.Init && k.e.Start && !k.e.Beendet;
  for (int i = 0; i < 6; ++i) gebaut = gebaut && k.monate.Monate[i].Erstellt;
  if (gebaut) {
    a.tastenseite = Tastenseite(Innen::bewegung(s)).wert();
    const Int16 index = Int16(a.tastenseite) * Int16(100);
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
  explicit Melder(PYMShiftSelect& s) : QObject(&s), s_(s) {
    setObjectName(kMelderName);
    s.installEventFilter(this);
  }

  void melden() {
    // The view is kept also while no tool listens, so the first change a new listener sees is
    // reported against what was there before it.
    const Anblick jetzt = ansehen(s_);
    const Anblick vorher = letzter_;
    letzter_ = jetzt;
    if (jetzt == vorher || !QAccessible::isActive()) return;

    QAccessibleInterface* st = SteuerelementZugang(s_);
    if (jetzt.tastenseite != vorher.tastenseite || jetzt.vorAktiv != vorher.vorAktiv ||
        jetzt.zurueckAktiv != vorher.zurueckAktiv)
      senden(st, QAccessible::ObjectReorder);
    if (jetzt.datum != vorher.datum) senden(st, QAccessible::NameChanged);
    QAccessibleInterface* zelle = ZelleZugang(s_, jetzt.seite, jetzt.taste);
    if (jetzt.seite != vorher.seite || jetzt.taste != vorher.taste) {
      QAccessibleInterface* alt = ZelleZugang(s_, vorher.seite, vorher.taste);
      if (alt != nullptr) senden(alt, QAccessible::SelectionRemove);
      senden(zelle, QAccessible::Selection);
    }
    if (jetzt.fokus && (!vorher.fokus || jetzt.seite != vorher.seite || jetzt.taste != vorher.taste))
      senden(zelle != nullptr ? zelle : st, QAccessible::Focus);
    if (jetzt.ok != vorher.ok && Innen::oberflaeche(s_).TasteOK != nullptr) {
      QAccessible::State disabled;
      disabled.disabled = true;
      zustandSenden(ObjektZugang(dynamic_cast<QWidget*>(Innen::oberflaeche(s_).TasteOK)), disabled);
    }
    QAccessibleInterface* liste = ListeZugang(s_);
    if (jetzt.eintraege != vorher.eintraege) senden(liste, QAccessible::ObjectReorder);
    if (jetzt.markiert != vorher.markiert) senden(liste, QAccessible::Selection);
  }

 protected:
  bool eventFilter(QObject* objekt, QEvent* e) override {
    // Qt has already moved the focus when these arrive.
    if (objekt == &s_ && (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut)) melden();
    return false;
  }

 private:
  PYMShiftSelect& s_;
  Anblick letzter_;
};

// Runs the handler, then the comparison, unless the handler's work ended the control (a host's
// Ergebnis slot may delete it).
template <class... A>
std::function<void(A...)> gefolgt(PYMShiftSelect& s, std::function<void(A...)> handler) {
  if (!handler) return handler;
  QPointer<PYMShiftSelect> g(&s);
  return [g, handler](A... a) {
    // Copies on the stack: the handler may delete the element that holds this very function.
    const QPointer<PYMShiftSelect> wache = g;
    const std::function<void(A...)> h = handler;
    h(a...);
    if (wache) ZugangMelden(*wache);
  };
}

}  // namespace

void ZugangEinrichten(PYMShiftSelect& s, Oberflaeche& o) {
  static const bool eingerichtet = [] {
    QAccessible::installFactory(fabrik);
    return true;
  }();
  (void)eingerichtet;
  new Melder(s);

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

Melder* melderVon(PYMShiftSelect& s) {
  return dynamic_cast<Melder*>(s.findChild<QObject*>(kMelderName, Qt::FindDirectChildrenOnly));
}

}  // namespace

void ZugangMelden(PYMShiftSelect& s) {
  if (Melder* m = melderVon(s)) m->melden();
}

void ZugangBeenden(PYMShiftSelect& s) { delete melderVon(s); }

}  // namespace pym
