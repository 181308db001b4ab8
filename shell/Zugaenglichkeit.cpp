// The accessibility interfaces of the control and its parts, and the factory that hands them to Qt.
// Every action goes through the same handlers the pointer reaches, and every text comes from the
// text store in the display language. The faces differ only in what Zugangsgesicht answers, so
// both give the same tree.
#include <QAccessibleObject>
#include <QCoreApplication>
#include <QPointer>
#include <QWindow>
#include <array>
#include <functional>
#include <map>

#include "archive/TagesSchluessel.h"
#include "calendar/Antippen.h"
#include "calendar/DatumText.h"
#include "calendar/Kalender.h"
#include "global/Umgebung.h"
#include "motion/Bewegung.h"
#include "motion/Tastatur.h"
#include "shell/Steuerelement.h"
#include "shell/Zugaenglichkeit.h"
#include "shell/ZugangTeile.h"
#include "shell/ZugangTexte.h"

namespace pym {

namespace {

// A page has 42 keys in 6 rows of 7. The calendar counts pages, keys and entries from 1, Qt's
// accessibility calls count children, rows and columns from 0; the methods below convert between
// the two.
constexpr int kSeiten = 6;
constexpr int kTasten = 42;
constexpr int kSpalten = 7;
constexpr int kEintraege = 9;
// Names of the dynamic properties through which ZugangMarkieren tells the factory what part an
// object is and which index it has.
const char* const kArt = "pymZugang";
const char* const kIndex = "pymIndex";

// A cast across the class hierarchy at run time: null for a null pointer and for an object that is
// no QObject, so callers pass the result to zugang, which takes null.
QObject* alsObjekt(Objekt* objekt) { return dynamic_cast<QObject*>(objekt); }

// The registered faces by their Qt object. Interfaces look their face up here at each use, and the
// lookup compares addresses without touching the object, so a pointer to a face already
// unregistered just finds nothing. The map has no lock; its calls belong on one thread.
std::map<const QObject*, Zugangsgesicht*>& gesichter() {
  static std::map<const QObject*, Zugangsgesicht*> g;
  return g;
}

// The face of a face's Qt object, null once it has gone.
Zugangsgesicht* gesichtVon(const QObject* o) {
  const auto i = gesichter().find(o);
  return i != gesichter().end() ? i->second : nullptr;
}

// The Qt object of the face that holds a child object.
QObject* gesichtsobjektVon(QObject* o) {
  // The search starts at o itself, so a face's own object yields itself; otherwise the nearest
  // registered ancestor wins.
  for (; o != nullptr; o = o->parent())
    if (gesichtVon(o) != nullptr) return o;
  return nullptr;
}

// Qt answers from its cache or asks the installed factories, so a first query for a marked part
// can arrive in fabrik below.
QAccessibleInterface* zugang(QObject* o) {
  return o != nullptr ? QAccessible::queryAccessibleInterface(o) : nullptr;
}

// The tree shows the pages, so those a Start left for later are built first.
bool seitenGebaut(Steuerelement& s) {
  // Must come before the loop: a page left for later would otherwise count as not built. False
  // also before Init and Start and after the end, and callers then leave the month data unread.
  s.SeitenVollenden();
  const Kalender& k = s.k;
  if (!k.e.Init || !k.e.Start || k.e.Beendet) return false;
  for (int i = 0; i < kSeiten; ++i)
    if (!k.monate().Monate[i].Erstellt) return false;
  return true;
}

// Removes an interface the cache still holds (at program end the cache may have gone first).
void freigeben(QAccessible::Id id) {
  if (id != 0 && QAccessible::accessibleInterface(id) != nullptr)
    QAccessible::deleteAccessibleInterface(id);
}

// The cache owns the interface from here on. Holders keep the id and look the pointer up again at
// each use, so an interface removed elsewhere comes back as null and not as a dangling pointer.
QAccessible::Id anmelden(QAccessibleInterface* iface) {
  return QAccessible::registerAccessibleInterface(iface);
}

// What every part's interface shares, as Qt's widget interface gives it: the face it belongs to,
// its window and place on the screen, and the states shown, enabled and focus.
class Teil : public QAccessibleObject, public QAccessibleActionInterface {
 public:
  Teil(QObject* objekt, QObject* gesicht, QAccessible::Role rolle)
      : QAccessibleObject(objekt), gesicht_(gesicht), rolle_(rolle) {}

  // The order matters: kern() goes through g(), so the face is tested before the control is asked
  // whether it has ended.
  bool isValid() const override {
    return QAccessibleObject::isValid() && g() != nullptr && !g()->kern().e.Beendet;
  }
  QWindow* window() const override { return g() != nullptr ? g()->fenster() : nullptr; }
  QRect rect() const override {
    if (g() == nullptr) return {};
    return QRect(g()->aufBildschirm(object(), QPoint(0, 0)), g()->groesse(object()));
  }
  QAccessible::Role role() const override { return rolle_; }
  QAccessible::State state() const override {
    QAccessible::State st;
    // A screen reader can hold the interface longer than the face lives; it then gets the invalid
    // state instead of a call into the face.
    if (g() == nullptr) {
      st.invalid = true;
      return st;
    }
    st.invisible = !g()->gezeigt(object());
    st.disabled = !g()->aktiv(object());
    return st;
  }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  int childCount() const override { return 0; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text) const override { return {}; }
  void* interface_cast(QAccessible::InterfaceType t) override {
    // The cast to the exact base comes before the conversion to void*: with several base classes
    // their addresses differ, and Qt casts the void* straight back to the interface it asked for.
    if (t == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
  }

  // QAccessibleActionInterface: none unless the part has one.
  QStringList actionNames() const override { return {}; }
  void doAction(const QString&) override {}
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 protected:
  // Looked up anew at each call and null once the face has been unregistered.
  Zugangsgesicht* g() const { return gesichtVon(gesicht_); }
  // Needs a registered face: callers test g() first.
  Steuerelement& kern() const { return g()->kern(); }
  const TextSpeicher* texte() const { return kern().umgebung.dienste.texte; }
  QObject* gesicht() const { return gesicht_; }
  // Runs a part's action and reports what it changed, unless it ended the control.
  void handeln(const std::function<void()>& aktion) const {
    // The action may delete the control and this interface with it. After it only the local guard
    // is used and no member; a deleted face turns the guard null, and the registry has no entry to
    // report to.
    const QPointer<QObject> wache = gesicht_;
    aktion();
    if (Zugangsgesicht* n = gesichtVon(wache)) ZugangMelden(*n);
  }

 private:
  QPointer<QObject> gesicht_;
  QAccessible::Role rolle_;
};

// --- a day key --------------------------------------------------------------------------------

struct Tagesdatum {
  // A tag of 0 stands for no day, which is how datum() answers for a key the month does not use.
  int tag = 0, monat = 0, jahr = 0;
};

// A node that stands for no Qt object of its own (a day key, the day list): its face, its window,
// no relations, read-only text.
class Ohneobjekt : public QAccessibleInterface {
 public:
  explicit Ohneobjekt(QObject* gesicht) : gesicht_(gesicht) {}

  bool isValid() const override { return g() != nullptr && !kern().e.Beendet; }
  // With no object, Qt cannot find such a node by a query. Its parent node registers it and keeps
  // the id.
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return g() != nullptr ? g()->fenster() : nullptr; }
  QList<std::pair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation) const override {
    return {};
  }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  void setText(QAccessible::Text, const QString&) override {}

 protected:
  Zugangsgesicht* g() const { return gesichtVon(gesicht_); }
  Steuerelement& kern() const { return g()->kern(); }
  const TextSpeicher* texte() const { return kern().umgebung.dienste.texte; }
  QObject* gesicht() const { return gesicht_; }

 private:
  QPointer<QObject> gesicht_;
};

// One day key as a table cell. The calendar draws its keys on the page and has no object for each,
// so the cell keeps page and key number and reads date, shifts, place and selection from the
// calendar at each call; nothing is stored that could go stale when a Start changes the months.
class Zelle : public Ohneobjekt,
              public QAccessibleTableCellInterface,
              public QAccessibleActionInterface {
 public:
  Zelle(QObject* gesicht, QObject* seitenObjekt, int seite, int taste)
      : Ohneobjekt(gesicht), seitenObjekt_(seitenObjekt), seite_(seite), taste_(taste) {}

  // The page object is needed too: it is the cell's parent and the origin of its coordinates.
  bool isValid() const override { return Ohneobjekt::isValid() && seitenObjekt_; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override { return zugang(seitenObjekt_); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessible::Role role() const override { return QAccessible::Cell; }

  QString text(QAccessible::Text t) const override {
    if (!isValid()) return {};
    const Tagesdatum d = datum();
    // Keys past the month's last used one stay in the table as cells without text, so that the
    // positions of the others do not shift.
    if (d.tag == 0) return {};
    if (t == QAccessible::Name)
      return VollesDatum(texte(), (taste_ - 1) % kSpalten + 1, d.tag, d.monat, d.jahr);
    if (t == QAccessible::Description) return Schichtanzahl(texte(), schichten(d));
    return {};
  }

  QRect rect() const override {
    if (!isValid()) return {};
    // The grid is in twips relative to the page. At 15 twips per pixel an edge at 600 twips lies
    // at pixel 40. Both corners go through the face's own mapping to the screen, and QRect made
    // from two points includes them both.
    const TastenRechteck r = kern().k.raster.rechteck(taste_);
    const float px = kern().umgebung.dienste.twipsProPixelX;
    const float py = kern().umgebung.dienste.twipsProPixelY;
    const QPoint a(qRound(r.x1.wert() / px), qRound(r.y1.wert() / py));
    const QPoint b(qRound(r.x2.wert() / px), qRound(r.y2.wert() / py));
    return QRect(g()->aufBildschirm(seitenObjekt_, a), g()->aufBildschirm(seitenObjekt_, b));
  }

  QAccessible::State state() const override {
    QAccessible::State st;
    if (!isValid()) {
      st.invalid = true;
      return st;
    }
    st.selectable = true;
    st.focusable = true;
    // The selected key is the keyboard's cursor, so it is reported as focused while the face has
    // the focus, although the cell itself cannot take it.
    st.selected = isSelected();
    st.focused = st.selected && g()->fokus();
    st.disabled = !verfuegbar();
    return st;
  }

  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TableCellInterface) return static_cast<QAccessibleTableCellInterface*>(this);
    if (t == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
  }

  // QAccessibleTableCellInterface
  int columnExtent() const override { return 1; }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  // Key 18 gives column 17 % 7 = 3 and row 17 / 7 = 2, the reverse of Seite::cellAt.
  int columnIndex() const override { return (taste_ - 1) % kSpalten; }
  int rowExtent() const override { return 1; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int rowIndex() const override { return (taste_ - 1) / kSpalten; }
  bool isSelected() const override {
    if (!isValid()) return false;
    // Both must match: the selection holds one page and one key, and the same key number exists on
    // all six pages.
    const Auswahl& a = kern().k.auswahl();
    return a.Seite == seite_ && a.Taste == taste_;
  }
  QAccessibleInterface* table() const override { return parent(); }

  // QAccessibleActionInterface
  QStringList actionNames() const override {
    // Offered under the same condition that doAction checks again, since the selection, the page
    // or the control may have changed after a client read the names.
    return isValid() && verfuegbar() ? QStringList{pressAction()} : QStringList{};
  }
  void doAction(const QString& name) override {
    if (name != pressAction() || !isValid() || !verfuegbar()) return;
    // From the tap on, only this local guard is used, as in Teil::handeln, which this class does
    // not inherit.
    const QPointer<QObject> wache = gesicht();
    TagAntippen(kern().k, seite_, taste_);
    if (Zugangsgesicht* n = gesichtVon(wache)) ZugangMelden(*n);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  // The day the key shows: its own month's, or the neighbouring month's in the first and last rows.
  Tagesdatum datum() const {
    // Pages count from 1, the array from 0; the same holds for the key and its Tag and Status.
    const MonatInfo& m = kern().k.monate().Monate[seite_ - 1];
    if (taste_ > m.Anzahl) return {};
    Tagesdatum d{m.Tag[taste_ - 1].wert(), m.Monat.wert(), m.Jahr.wert()};
    if (m.Status[taste_ - 1] == TagesStatus::Nachbarmonat) {
      // A neighbouring day in the first row belongs to the month before, one in a later row to the
      // month after. On a page for January 2024 a 31 on key 1 becomes month 0 and so December
      // 2023; on one for December 2024 a 1 on key 40 becomes month 13 and so January 2025.
      const int schritt = taste_ <= kSpalten ? -1 : 1;
      d.monat += schritt;
      if (d.monat < 1) d = {d.tag, 12, d.jahr - 1};
      if (d.monat > 12) d = {d.tag, 1, d.jahr + 1};
    }
    return d;
  }
  int schichten(const Tagesdatum& d) const {
    const SchichtTabelle& t = kern().k.schichten();
    // The key takes the year without its 2000, 24 for 2024, and is compared with the first six
    // characters of each shift's Datum. What follows them tells shifts of one day apart for the
    // reader but not for this count. A shorter Datum simply does not match.
    const std::string schluessel = TagesSchluessel(d.jahr - 2000, d.monat, d.tag);
    int n = 0;
    for (int i = 0; i < t.SchichtAnzahl; ++i)
      if (t.Schichten[i].Datum.substr(0, 6) == schluessel) ++n;
    return n;
  }
  // A key does something when tapped: its own month's days, and the neighbouring month's days
  // except beyond the oldest and newest page, where the paging keys are greyed too.
  bool verfuegbar() const {
    const MonatInfo& m = kern().k.monate().Monate[seite_ - 1];
    if (taste_ > m.Anzahl) return false;
    if (m.Status[taste_ - 1] != TagesStatus::Nachbarmonat) return true;
    // Page 6 is the oldest and page 1 the newest. A neighbouring day in the first row leads to the
    // next higher page, so it is dead on page 6; one in the last rows leads to the next lower
    // page, so it is dead on page 1.
    return taste_ <= kSpalten ? seite_ < kSeiten : seite_ > 1;
  }

  QPointer<QObject> seitenObjekt_;
  int seite_, taste_;
};

// --- a month page -----------------------------------------------------------------------------

class Seite : public Teil, public QAccessibleTableInterface {
 public:
  // Works on the page's own Qt object; `seite` is the page number from 1 to 6, already divided out
  // of the control's index by the factory.
  Seite(QObject* objekt, QObject* gesicht, int seite)
      : Teil(objekt, gesicht, QAccessible::Table), seite_(seite) {}
  ~Seite() override {
    // The cells belong to no Qt object whose end would remove them from the cache, so the page
    // that registered them takes them out.
    for (QAccessible::Id id : zellen_) freigeben(id);
  }

  QAccessibleInterface* parent() const override { return g() ? SteuerelementZugang(*g()) : nullptr; }
  // The same number for each month, whatever its Anzahl, so a child index stands for the same key
  // throughout.
  int childCount() const override { return kTasten; }
  QAccessibleInterface* child(int i) const override {
    if (i < 0 || i >= kTasten || !g()) return nullptr;
    // Cells are made on first request. An id still 0 finds nothing, and neither does one whose
    // interface the cache has dropped; in both cases a new cell is registered and its id kept, so
    // that repeated calls hand out the same interface.
    QAccessibleInterface* z = QAccessible::accessibleInterface(zellen_[i]);
    if (z == nullptr) {
      z = new Zelle(gesicht(), object(), seite_, i + 1);
      zellen_[i] = anmelden(z);
    }
    return z;
  }
  int indexOfChild(const QAccessibleInterface* kind) const override {
    // Compares the cells made so far and creates none: an interface that was never handed out by
    // child() cannot be one of them.
    for (int i = 0; i < kTasten; ++i)
      if (zellen_[i] != 0 && QAccessible::accessibleInterface(zellen_[i]) == kind) return i;
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    for (int i = 0; i < kTasten; ++i)
      if (child(i)->rect().contains(x, y)) return child(i);
    return nullptr;
  }
  QString text(QAccessible::Text t) const override {
    // The name needs the month, so the pages are built first; without a running calendar the page
    // has no name.
    if (t != QAccessible::Name || !g() || !seitenGebaut(kern())) return {};
    const MonatInfo& m = kern().k.monate().Monate[seite_ - 1];
    return Zugangstext(texte(), Zugangswort::Seite)
        .arg(Monatsname(texte(), m.Monat.wert()), QString::number(m.Jahr.wert()));
  }
  void* interface_cast(QAccessible::InterfaceType t) override {
    // Answered here first; the action interface comes from Teil, where it has no actions, as a
    // page itself cannot be pressed.
    if (t == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return Teil::interface_cast(t);
  }

  // QAccessibleTableInterface
  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int zeile, int spalte) const override {
    if (zeile < 0 || zeile >= rowCount() || spalte < 0 || spalte >= kSpalten) return nullptr;
    // Row 2 and column 3 give child 17, which is key 18.
    return child(zeile * kSpalten + spalte);
  }
  int selectedCellCount() const override { return static_cast<int>(selectedCells().size()); }
  QList<QAccessibleInterface*> selectedCells() const override {
    if (!g()) return {};
    // The calendar has one selection, so one page at most answers with a cell and the others with
    // an empty list. The range check keeps a selection without a key from becoming child -1.
    const Auswahl& a = kern().k.auswahl();
    if (a.Seite != seite_ || a.Taste < 1 || a.Taste > kTasten) return {};
    return {child(a.Taste.wert() - 1)};
  }
  // Qt's columns start at 0, the weekday names at 1, as in the cell's full date.
  QString columnDescription(int spalte) const override { return Wochentagsname(texte(), spalte + 1); }
  QString rowDescription(int) const override { return {}; }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  int rowCount() const override { return kTasten / kSpalten; }
  int columnCount() const override { return kSpalten; }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  // Requests to select through the table are refused; a day is chosen by its cell's press action,
  // which takes the path of a tap.
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

 private:
  int seite_;
  mutable std::array<QAccessible::Id, kTasten> zellen_{};
};

// --- the day list and its entries ---------------------------------------------------------------

class Liste : public Ohneobjekt {
 public:
  // A node made up for grouping the entries. Its children are worked out at each call from what is
  // visible now, so an index holds only until the day's list changes.
  explicit Liste(QObject* gesicht) : Ohneobjekt(gesicht) {}

  QAccessibleInterface* childAt(int x, int y) const override {
    for (QAccessibleInterface* k : kinder())
      if (k->rect().contains(x, y)) return k;
    return nullptr;
  }
  QAccessibleInterface* parent() const override { return g() ? SteuerelementZugang(*g()) : nullptr; }
  QAccessibleInterface* child(int i) const override {
    const QList<QAccessibleInterface*> k = kinder();
    return i >= 0 && i < k.size() ? k[i] : nullptr;
  }
  int childCount() const override { return static_cast<int>(kinder().size()); }
  int indexOfChild(const QAccessibleInterface* kind) const override {
    // The cast serves indexOf, which wants the list's element type; nothing is written through it.
    // An entry now hidden gives -1.
    return static_cast<int>(kinder().indexOf(const_cast<QAccessibleInterface*>(kind)));
  }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? Zugangstext(texte(), Zugangswort::Tagesliste) : QString();
  }
  QRect rect() const override {
    // The list has no area of its own: it is the smallest rectangle around the visible entries,
    // and an empty one when there are none.
    QRect r;
    for (QAccessibleInterface* k : kinder()) r = r.united(k->rect());
    return r;
  }
  QAccessible::Role role() const override { return QAccessible::List; }
  QAccessible::State state() const override {
    QAccessible::State st;
    st.invalid = !isValid();
    st.readOnly = true;
    return st;
  }

 private:
  // The visible entries, in order.
  QList<QAccessibleInterface*> kinder() const {
    QList<QAccessibleInterface*> k;
    if (!isValid()) return k;
    const Oberflaeche& o = kern().f.o;
    for (int i = 1; i <= kEintraege; ++i) {
      // Tested before the element is fetched, because not all nine need be loaded. Gaps close up:
      // with entries 1, 2 and 4 visible, entry 4 is child 2.
      if (!o.ZeitInd.existiert(i)) continue;
      VWSIndex& e = o.ZeitInd(i);
      if (e.visible())
        if (QAccessibleInterface* z = zugang(alsObjekt(&e))) k.append(z);
    }
    return k;
  }
};

// One shift of the chosen day. Its index is the entry's number from 1 to 9, the same number a
// digit key passes to EintragAntippen.
class Eintrag : public Teil {
 public:
  Eintrag(QObject* objekt, QObject* gesicht, int index)
      : Teil(objekt, gesicht, QAccessible::ListItem), index_(index) {}

  QAccessibleInterface* parent() const override { return g() ? ListeZugang(*g()) : nullptr; }
  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name || !g()) return {};
    return QString::fromStdString(eintrag().angezeigt());
  }
  QAccessible::State state() const override {
    QAccessible::State st = Teil::state();
    st.selectable = true;
    // The highlight colour is the record of the chosen entry that is read here; whoever changes
    // that colour must change this comparison with it.
    st.selected = g() && eintrag().backColor() == kHellblau;
    return st;
  }
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& name) override {
    if (name != pressAction() || !g()) return;
    // The tap may change the list's selection and the result, so it runs through handeln, which
    // reports afterwards.
    handeln([this] { EintragAntippen(kern().k, index_); });
  }

 private:
  VWSIndex& eintrag() const { return kern().f.o.ZeitInd(index_); }
  int index_;
};

// --- the keys ---------------------------------------------------------------------------------

class Knopf : public Teil {
 public:
  // Serves the paging keys as well as OK and Esc; `art` decides the name alone, the action is
  // whatever Click the object carries.
  Knopf(QObject* objekt, QObject* gesicht, Zugangsart art)
      : Teil(objekt, gesicht, QAccessible::Button), art_(art) {}

  QAccessibleInterface* parent() const override { return g() ? SteuerelementZugang(*g()) : nullptr; }
  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name) return {};
    switch (art_) {
      case Zugangsart::Vor: return Zugangstext(texte(), Zugangswort::Vor);
      case Zugangsart::Zurueck: return Zugangstext(texte(), Zugangswort::Zurueck);
      case Zugangsart::Ok: return Zugangstext(texte(), Zugangswort::Ok);
      default: return Zugangstext(texte(), Zugangswort::Esc);
    }
  }
  QAccessible::State state() const override {
    QAccessible::State st = Teil::state();
    // Replaces Teil's answer with the key's own enabled flag, the one that decides whether
    // doAction runs, so state and action agree. Focus stays with the control as a whole.
    st.disabled = !aktiv();
    st.focusable = false;
    return st;
  }
  QStringList actionNames() const override {
    return aktiv() ? QStringList{pressAction()} : QStringList{};
  }
  void doAction(const QString& name) override {
    if (name != pressAction() || !aktiv()) return;
    // A copy: the host's Ergebnis slot may delete the control, and the key with it.
    const std::function<void()> click = taste()->Click;
    // Capturing the local copy by reference is enough, since handeln runs the action before it
    // returns.
    handeln([&click] {
      if (click) click();
    });
  }

 private:
  // Null when the Qt object has gone, which aktiv() tests before anything uses the key.
  Taste* taste() const { return dynamic_cast<Taste*>(object()); }
  bool aktiv() const { return g() && taste() != nullptr && taste()->enabled(); }
  Zugangsart art_;
};

// --- the control ------------------------------------------------------------------------------

class SteuerelementKnoten : public Teil {
 public:
  // The control is its own face here, so both arguments are the same object. The day list is
  // registered at once because no Qt object exists through which it could be queried later.
  explicit SteuerelementKnoten(QObject* gesicht)
      : Teil(gesicht, gesicht, QAccessible::Grouping), liste_(anmelden(new Liste(gesicht))) {}
  // For the same reason nothing else would take the list out of the cache.
  ~SteuerelementKnoten() override { freigeben(liste_); }

  QAccessibleInterface* liste() const { return QAccessible::accessibleInterface(liste_); }

  QAccessibleInterface* parent() const override {
    QObject* halter = g() != nullptr ? g()->halter() : nullptr;
    // A face without a holder hangs directly under the application, so that the way up from any
    // part still ends at the root.
    return zugang(halter != nullptr ? halter : QCoreApplication::instance());
  }
  // The control takes the focus by a click and by Tab.
  QAccessible::State state() const override {
    QAccessible::State st = Teil::state();
    st.focusable = true;
    st.focused = g() != nullptr && g()->fokus();
    return st;
  }
  // What Qt's widget interface offers a widget that takes the focus.
  QStringList actionNames() const override {
    return g() != nullptr && g()->aktiv(object()) ? QStringList{setFocusAction()} : QStringList{};
  }
  void doAction(const QString& name) override {
    if (name == setFocusAction() && g() != nullptr && g()->aktiv(object())) g()->fokussieren();
  }
  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name || !g()) return {};
    // The name follows the date caption, so it tells the selected day; while the caption is empty
    // the general word for the calendar stands in.
    const VWSIndex* d = kern().f.o.DatumInd;
    const std::string datum = d != nullptr ? d->angezeigt() : std::string();
    return datum.empty() ? Zugangstext(texte(), Zugangswort::Kalender) : QString::fromStdString(datum);
  }
  int childCount() const override { return static_cast<int>(kinder().size()); }
  QAccessibleInterface* child(int i) const override {
    const QList<QAccessibleInterface*> k = kinder();
    return i >= 0 && i < k.size() ? k[i] : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* kind) const override {
    return static_cast<int>(kinder().indexOf(const_cast<QAccessibleInterface*>(kind)));
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    for (QAccessibleInterface* k : kinder())
      if (k->rect().contains(x, y)) return k;
    return nullptr;
  }
  QAccessibleInterface* focusChild() const override {
    // Focus lies on the control, and the selected day stands for it inside. Without a selection
    // there is no focus child; upper limits are checked by ZelleZugang.
    if (!g() || !g()->fokus()) return nullptr;
    const Auswahl& a = kern().k.auswahl();
    if (a.Seite < 1 || a.Taste < 1) return nullptr;
    return ZelleZugang(*g(), a.Seite.wert(), a.Taste.wert());
  }

 private:
  QList<QAccessibleInterface*> kinder() const {
    QList<QAccessibleInterface*> k;
    if (!g() || kern().e.Beendet) return k;
    const Oberflaeche& o = kern().f.o;
    // Of the six pages just the one motion names is in the tree, with its two paging keys. While
    // the pages are not ready, 0 leaves these three out, and the day list, OK and Esc remain.
    const Int16 seite = seitenGebaut(kern()) ? kern().b.Tastenseite() : Int16(0);
    if (seite >= 1) {
      // The control arrays count pages in hundreds: page 3 and its keys have index 300. The list
      // sets the reading order: back, page, forward.
      const Int16 index = seite * Int16(100);
      for (QObject* teil : {alsObjekt(&o.TasteZurueck(index)), alsObjekt(&o.KalenderPic(index)),
                            alsObjekt(&o.TasteVor(index))})
        if (QAccessibleInterface* z = zugang(teil)) k.append(z);
    }
    k.append(liste());
    for (Taste* t : {o.TasteOK, o.TasteEsc})
      if (QAccessibleInterface* z = zugang(alsObjekt(t))) k.append(z);
    return k;
  }

  QAccessible::Id liste_;
};

}  // namespace

void ZugangMarkieren(QObject* objekt, Zugangsart art, int index) {
  if (objekt == nullptr) return;
  // The marks must be set before the query below, since that query may run the factory, which
  // reads them.
  objekt->setProperty(kArt, static_cast<int>(art));
  objekt->setProperty(kIndex, index);
  // An interface Qt made before the mark (a key disabled at creation announces its state) is the
  // plain one; dropped, the next query comes to the factory.
  QAccessibleInterface* i = QAccessible::queryAccessibleInterface(objekt);
  // An interface of one of the part classes already came from the factory and is kept; any other
  // is removed from the cache. The face must be registered above the object by then, or the
  // factory declines it.
  if (i != nullptr && dynamic_cast<Seite*>(i) == nullptr && dynamic_cast<Eintrag*>(i) == nullptr &&
      dynamic_cast<Knopf*>(i) == nullptr)
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(i));
}

// The map holds a bare pointer, so a face must unregister before it is destroyed, and objekt()
// must give the same address both times.
void GesichtAnmelden(Zugangsgesicht& g) { gesichter()[g.objekt()] = &g; }
void GesichtAbmelden(Zugangsgesicht& g) { gesichter().erase(g.objekt()); }

// Called by Qt for objects that have no interface yet. The face is recognised by its registration,
// a part by its mark plus a registered face above it. Null for anything else lets Qt go on to its
// own interfaces. The new object passes to Qt's cache.
QAccessibleInterface* fabrik(const QString&, QObject* objekt) {
  if (objekt == nullptr) return nullptr;
  if (gesichtVon(objekt) != nullptr) return new SteuerelementKnoten(objekt);
  const QVariant art = objekt->property(kArt);
  QObject* gesicht = gesichtsobjektVon(objekt);
  if (!art.isValid() || gesicht == nullptr) return nullptr;
  const int index = objekt->property(kIndex).toInt();
  switch (static_cast<Zugangsart>(art.toInt())) {
    // A page is marked with its control index, so 300 / 100 gives page 3; entries carry their
    // number directly.
    case Zugangsart::Seite: return new Seite(objekt, gesicht, index / 100);
    case Zugangsart::Eintrag: return new Eintrag(objekt, gesicht, index);
    case Zugangsart::Vor:
    case Zugangsart::Zurueck:
    case Zugangsart::Ok:
    case Zugangsart::Esc: return new Knopf(objekt, gesicht, static_cast<Zugangsart>(art.toInt()));
  }
  return nullptr;
}

QAccessibleInterface* SteuerelementZugang(Zugangsgesicht& g) { return zugang(g.objekt()); }

QAccessibleInterface* ZelleZugang(Zugangsgesicht& g, int seite, int taste) {
  if (seite < 1 || seite > kSeiten || taste < 1 || taste > kTasten) return nullptr;
  const Oberflaeche& o = g.kern().f.o;
  // A page element not loaded yet gives null here and is not fetched.
  if (!o.KalenderPic.existiert(seite * 100)) return nullptr;
  QAccessibleInterface* t = zugang(alsObjekt(&o.KalenderPic(seite * 100)));
  // The cell is reached through its page, which creates it if needed and keeps its id; key 1 is
  // child 0.
  return t != nullptr ? t->child(taste - 1) : nullptr;
}

QAccessibleInterface* ListeZugang(Zugangsgesicht& g) {
  // The cast gives null both for a missing interface and for one that did not come from the
  // factory here.
  auto* st = dynamic_cast<SteuerelementKnoten*>(zugang(g.objekt()));
  return st != nullptr ? st->liste() : nullptr;
}

QAccessibleInterface* ObjektZugang(QObject* objekt) { return zugang(objekt); }

}  // namespace pym
