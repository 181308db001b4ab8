// The accessibility interfaces of the control and its parts, and the factory that hands them to Qt.
// Every action goes through the same handlers the pointer reaches, and every text comes from the
// text store in the display language.
#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <array>

#include "archive/TagesSchluessel.h"
#include "calendar/Antippen.h"
#include "calendar/DatumText.h"
#include "calendar/Kalender.h"
#include "platform/Dienste.h"
#include "motion/Bewegung.h"
#include "motion/Tastatur.h"
#include "shell/widgets/Innen.h"
#include "shell/widgets/Zugaenglichkeit.h"
#include "shell/widgets/ZugangTeile.h"
#include "shell/widgets/ZugangTexte.h"

namespace pym {

namespace {

// Pages count from 1, the newest month, to 6, the oldest. The 42 keys of a page are six rows of
// seven, numbered from 1.
constexpr int kSeiten = 6;
constexpr int kTasten = 42;
constexpr int kSpalten = 7;
constexpr int kEintraege = 9;
const char* const kArt = "pymZugang";
const char* const kIndex = "pymIndex";

// A cross-cast from the platform object to the toolkit's widget; null for a null pointer or for an
// object that is no widget.
QWidget* alsWidget(Objekt* objekt) { return dynamic_cast<QWidget*>(objekt); }

// Starts with the object itself and climbs its Qt parents, so it works for the control as well as
// for a part at any depth.
PYMShiftSelect* steuerelementVon(QObject* o) {
  for (; o != nullptr; o = o->parent())
    if (auto* s = qobject_cast<PYMShiftSelect*>(o)) return s;
  return nullptr;
}

// Qt answers from its cache or asks the factories and keeps what they make. The cache owns the
// result, so callers must not delete it.
QAccessibleInterface* zugang(QObject* o) {
  return o != nullptr ? QAccessible::queryAccessibleInterface(o) : nullptr;
}

// The month data is meant to be read for names only once all six pages are built; one page still
// missing counts as not built.
bool seitenGebaut(const PYMShiftSelect& s) {
  const Kalender& k = Innen::kalender(s);
  if (!k.e.Init || !k.e.Start || k.e.Beendet) return false;
  for (int i = 0; i < kSeiten; ++i)
    if (!k.monate.Monate[i].Erstellt) return false;
  return true;
}

// Removes an interface the cache still holds (at program end the cache may have gone first).
void freigeben(QAccessible::Id id) {
  // Id 0 stands for an interface that was never registered.
  if (id != 0 && QAccessible::accessibleInterface(id) != nullptr)
    QAccessible::deleteAccessibleInterface(id);
}

// An interface without a QObject cannot be found by a query, so it is registered by hand. The
// cache then owns it, and holders keep the id instead of the pointer: a lookup by id gives null
// once the interface is gone.
QAccessible::Id anmelden(QAccessibleInterface* iface) {
  return QAccessible::registerAccessibleInterface(iface);
}

// --- a day key --------------------------------------------------------------------------------

struct Tagesdatum {
  // A day of 0 means that the key shows no day.
  int tag = 0, monat = 0, jahr = 0;
};

// One day key as a table cell. The key has no QObject of its own, so the cell is known by page
// (1..6) and key (1..42) and reads everything fresh from the calendar at each question. An
// assistive tool may still hold the cell when the widgets are gone, hence the guarded pointers and
// the isValid test before the calendar is touched.
class Zelle : public QAccessibleInterface,
              public QAccessibleTableCellInterface,
              public QAccessibleActionInterface {
 public:
  Zelle(PYMShiftSelect* s, QWidget* seitenWidget, int seite, int taste)
      : s_(s), seitenWidget_(seitenWidget), seite_(seite), taste_(taste) {}

  // The termination flag counts as well, because the control's core can have ended while its
  // widget still exists.
  bool isValid() const override { return s_ && seitenWidget_ && !Innen::beendet(*s_); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override {
    return s_ ? s_->window()->windowHandle() : nullptr;
  }
  QList<std::pair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation) const override {
    return {};
  }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override { return zugang(seitenWidget_); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  void setText(QAccessible::Text, const QString&) override {}
  QAccessible::Role role() const override { return QAccessible::Cell; }

  // The column gives the weekday: key 10 gives (10 - 1) % 7 + 1 = 3, Tuesday, since 1 is Sunday. A
  // key without a day has neither name nor description.
  QString text(QAccessible::Text t) const override {
    if (!isValid()) return {};
    const Tagesdatum d = datum();
    if (d.tag == 0) return {};
    if (t == QAccessible::Name)
      return VollesDatum((taste_ - 1) % kSpalten + 1, d.tag, d.monat, d.jahr);
    if (t == QAccessible::Description) return Schichtanzahl(schichten(d));
    return {};
  }

  // The raster gives the key in twips relative to its page. Dividing by twips per pixel gives
  // widget pixels (300 twips at 15 per pixel are 20), and the page widget maps both corners to the
  // screen.
  QRect rect() const override {
    if (!isValid()) return {};
    const TastenRechteck r = Innen::kalender(*s_).raster.rechteck(taste_);
    const float px = dienste().twipsProPixelX, py = dienste().twipsProPixelY;
    const QPoint a(qRound(r.x1.wert() / px), qRound(r.y1.wert() / py));
    const QPoint b(qRound(r.x2.wert() / px), qRound(r.y2.wert() / py));
    return QRect(seitenWidget_->mapToGlobal(a), seitenWidget_->mapToGlobal(b));
  }

  // Keyboard focus stays with the control itself. The selected key reports it in the control's
  // place, so a screen reader follows the selection as a cursor.
  QAccessible::State state() const override {
    QAccessible::State st;
    if (!isValid()) {
      st.invalid = true;
      return st;
    }
    st.selectable = true;
    st.focusable = true;
    st.selected = isSelected();
    st.focused = st.selected && s_->hasFocus();
    st.disabled = !verfuegbar();
    return st;
  }

  // The caller casts the void pointer back to the interface it asked for. With several base
  // classes these lie at different addresses, so each case must cast to exactly that base before
  // returning.
  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TableCellInterface) return static_cast<QAccessibleTableCellInterface*>(this);
    if (t == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
  }

  // QAccessibleTableCellInterface
  int columnExtent() const override { return 1; }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  // Rows and columns count from 0: key 10 is in column 2 of row 1.
  int columnIndex() const override { return (taste_ - 1) % kSpalten; }
  int rowExtent() const override { return 1; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int rowIndex() const override { return (taste_ - 1) / kSpalten; }
  // The raster holds one selection for the whole control, so the same key number on another page
  // must not match.
  bool isSelected() const override {
    if (!isValid()) return false;
    const TastenRaster& r = Innen::kalender(*s_).raster;
    return r.GewaehlteSeite == seite_ && r.GewaehlteTaste == taste_;
  }
  QAccessibleInterface* table() const override { return parent(); }

  // QAccessibleActionInterface
  QStringList actionNames() const override {
    // A key that would do nothing when tapped offers no action, in step with the disabled state
    // and the test in doAction.
    return isValid() && verfuegbar() ? QStringList{pressAction()} : QStringList{};
  }
  void doAction(const QString& name) override {
    if (name != pressAction() || !isValid() || !verfuegbar()) return;
    // A local copy, because the tap may end the control and this cell with it. After the call no
    // member is touched, and the tree is told only if the control still stands.
    QPointer<PYMShiftSelect> s = s_;
    TagAntippen(Innen::kalender(*s), seite_, taste_);
    if (s) ZugangMelden(*s);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  // The day the key shows: its own month's, or the neighbouring month's in the first and last rows.
  Tagesdatum datum() const {
    // Pages and keys count from 1, the arrays from 0. Keys beyond Anzahl are blank.
    const MonatInfo& m = Innen::kalender(*s_).monate.Monate[seite_ - 1];
    if (taste_ > m.Anzahl) return {};
    Tagesdatum d{m.Tag[taste_ - 1].wert(), m.Monat.wert(), m.Jahr.wert()};
    if (m.Status[taste_ - 1] == TagesStatus::Nachbarmonat) {
      // A neighbouring day in the first row belongs to the month before, one further down to the
      // month after. On the page of January 2025 key 1 shows 29: month 1 - 1 = 0 becomes 29
      // December 2024. In the same way month 13 becomes January of the next year.
      const int schritt = taste_ <= kSpalten ? -1 : 1;
      d.monat += schritt;
      if (d.monat < 1) d = {d.tag, 12, d.jahr - 1};
      if (d.monat > 12) d = {d.tag, 1, d.jahr + 1};
    }
    return d;
  }
  int schichten(const Tagesdatum& d) const {
    const SchichtTabelle& t = Innen::kalender(*s_).schichten;
    // The key takes the year less 2000, so 2025 goes in as 25. An entry belongs to the day when
    // the first six characters of its Datum equal the key; whatever follows them is ignored.
    const std::string schluessel = TagesSchluessel(d.jahr - 2000, d.monat, d.tag);
    int n = 0;
    for (int i = 0; i < t.SchichtAnzahl; ++i)
      if (t.Schichten[i].Datum.substr(0, 6) == schluessel) ++n;
    return n;
  }
  // A key does something when tapped: its own month's days, and the neighbouring month's days
  // except beyond the oldest and newest page, where the paging keys are greyed too.
  bool verfuegbar() const {
    const MonatInfo& m = Innen::kalender(*s_).monate.Monate[seite_ - 1];
    if (taste_ > m.Anzahl) return false;
    if (m.Status[taste_ - 1] != TagesStatus::Nachbarmonat) return true;
    // Earlier days lie on the page with the next higher number, later days on the next lower. So
    // the first row's neighbouring days are dead on page 6, and those of the last rows on page 1.
    return taste_ <= kSpalten ? seite_ < kSeiten : seite_ > 1;
  }

  QPointer<PYMShiftSelect> s_;
  QPointer<QWidget> seitenWidget_;
  int seite_, taste_;
};

// --- a month page -----------------------------------------------------------------------------

class Seite : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  // A month page as a table over the page's own widget. Its 42 cells are made when first asked for
  // and then found again by their ids, so a tool gets the same interface for the same key each
  // time.
  Seite(QWidget* w, PYMShiftSelect* s, int seite)
      : QAccessibleWidget(w, QAccessible::Table), s_(s), seite_(seite) {}
  // The cells have no QObject whose end would make Qt drop them, so the page removes those it
  // registered.
  ~Seite() override {
    for (QAccessible::Id id : zellen_) freigeben(id);
  }

  QAccessibleInterface* parent() const override { return s_ ? SteuerelementZugang(*s_) : nullptr; }
  // Blank keys count too. The index of a cell is thus its key number less 1, whatever the month,
  // and the table stays rectangular.
  int childCount() const override { return kTasten; }
  QAccessibleInterface* child(int i) const override {
    if (i < 0 || i >= kTasten || !s_) return nullptr;
    // The lookup gives null both for a cell not made yet, with id 0, and for one the cache has
    // dropped; either way a new one takes its place.
    QAccessibleInterface* z = QAccessible::accessibleInterface(zellen_[i]);
    if (z == nullptr) {
      z = new Zelle(s_, widget(), seite_, i + 1);
      zellen_[i] = anmelden(z);
    }
    return z;
  }
  // Compares only with cells already made: a cell that was never handed out cannot be the one
  // asked about.
  int indexOfChild(const QAccessibleInterface* kind) const override {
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
    // Before all pages are built there may be no month to name, so the plain widget text answers.
    if (t != QAccessible::Name || !s_ || !seitenGebaut(*s_)) return QAccessibleWidget::text(t);
    const MonatInfo& m = Innen::kalender(*s_).monate.Monate[seite_ - 1];
    return Zugangstext(Zugangswort::Seite).arg(Monatsname(m.Monat.wert()), QString::number(m.Jahr.wert()));
  }
  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }

  // QAccessibleTableInterface
  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int zeile, int spalte) const override {
    if (zeile < 0 || zeile >= rowCount() || spalte < 0 || spalte >= kSpalten) return nullptr;
    // Row 1, column 2 gives child 9, which is key 10; this is the inverse of the cell's rowIndex
    // and columnIndex.
    return child(zeile * kSpalten + spalte);
  }
  int selectedCellCount() const override { return static_cast<int>(selectedCells().size()); }
  QList<QAccessibleInterface*> selectedCells() const override {
    if (!s_) return {};
    const TastenRaster& r = Innen::kalender(*s_).raster;
    // The selection may lie on another page or be unset, and then the list is empty. At most one
    // cell is ever selected.
    if (r.GewaehlteSeite != seite_ || r.GewaehlteTaste < 1 || r.GewaehlteTaste > kTasten) return {};
    return {child(r.GewaehlteTaste.wert() - 1)};
  }
  // Columns count from 0 and weekdays from 1, so column 0 is Sunday.
  QString columnDescription(int spalte) const override { return Wochentagsname(spalte + 1); }
  QString rowDescription(int) const override { return {}; }
  // Selection goes by single day. The row and column queries therefore report nothing selected,
  // and requests to select or unselect a row or column are refused.
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  int rowCount() const override { return kTasten / kSpalten; }
  int columnCount() const override { return kSpalten; }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

 private:
  QPointer<PYMShiftSelect> s_;
  int seite_;
  // Id 0 marks a cell not made yet. Mutable, since the const child() fills it on demand.
  mutable std::array<QAccessible::Id, kTasten> zellen_{};
};

// --- the day list and its entries ---------------------------------------------------------------

class Liste : public QAccessibleInterface {
 public:
  // The day list has no widget behind it: it gathers the shift entries under one node. The
  // control's node registers it and removes it again.
  explicit Liste(PYMShiftSelect* s) : s_(s) {}

  bool isValid() const override { return s_ && !Innen::beendet(*s_); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return s_ ? s_->window()->windowHandle() : nullptr; }
  QList<std::pair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation) const override {
    return {};
  }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  QAccessibleInterface* childAt(int x, int y) const override {
    for (QAccessibleInterface* k : kinder())
      if (k->rect().contains(x, y)) return k;
    return nullptr;
  }
  QAccessibleInterface* parent() const override { return s_ ? SteuerelementZugang(*s_) : nullptr; }
  // The visible entries are gathered anew for each question, so an index holds only until an entry
  // is shown or hidden.
  QAccessibleInterface* child(int i) const override {
    const QList<QAccessibleInterface*> k = kinder();
    return i >= 0 && i < k.size() ? k[i] : nullptr;
  }
  int childCount() const override { return static_cast<int>(kinder().size()); }
  int indexOfChild(const QAccessibleInterface* kind) const override {
    // The cast only matches the list's element type; the pointers are compared, and a stranger
    // gives -1.
    return static_cast<int>(kinder().indexOf(const_cast<QAccessibleInterface*>(kind)));
  }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? Zugangstext(Zugangswort::Tagesliste) : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    // Starts as a null rectangle, which adds nothing to a union. With no visible entry the result
    // stays null.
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
    const Oberflaeche& o = Innen::oberflaeche(*s_);
    for (int i = 1; i <= kEintraege; ++i) {
      // Asked before the element is fetched, as not every number up to 9 need have an entry. Child
      // index and entry number can differ: with only entries 1 and 3 visible, child 1 is entry 3.
      if (!o.ZeitInd.existiert(i)) continue;
      VWSIndex& e = o.ZeitInd(i);
      if (e.visible())
        if (QAccessibleInterface* z = zugang(alsWidget(&e))) k.append(z);
    }
    return k;
  }
  QPointer<PYMShiftSelect> s_;
};

// One shift entry, on top of its own widget. In the tree its parent is the list node, not the
// widget's Qt parent, to agree with what the list names as its children. index_ is the entry's
// number in ZeitInd.
class Eintrag : public QAccessibleWidget {
 public:
  Eintrag(QWidget* w, PYMShiftSelect* s, int index)
      : QAccessibleWidget(w, QAccessible::ListItem), s_(s), index_(index) {}

  QAccessibleInterface* parent() const override { return s_ ? ListeZugang(*s_) : nullptr; }
  int childCount() const override { return 0; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name || !s_) return {};
    return QString::fromStdString(eintrag().angezeigt());
  }
  QAccessible::State state() const override {
    QAccessible::State st = QAccessibleWidget::state();
    st.selectable = true;
    // The selection is read from the background colour, so whatever marks an entry as chosen must
    // go on using kHellblau.
    st.selected = s_ && eintrag().backColor() == kHellblau;
    return st;
  }
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& name) override {
    if (name != pressAction() || !s_) return;
    // As with a day key, the tap may end the control and this node, so only the local pointer is
    // used after it.
    QPointer<PYMShiftSelect> s = s_;
    EintragAntippen(Innen::kalender(*s), index_);
    if (s) ZugangMelden(*s);
  }

 private:
  // Reads through s_ without a test; callers check s_ first.
  VWSIndex& eintrag() const { return Innen::oberflaeche(*s_).ZeitInd(index_); }
  QPointer<PYMShiftSelect> s_;
  int index_;
};

// --- the keys ---------------------------------------------------------------------------------

class Knopf : public QAccessibleWidget {
 public:
  // One class serves the two paging keys, OK and Esc; art_ decides just the name. The parent is
  // the control's node, so the surface between them does not show up in the tree.
  Knopf(QWidget* w, PYMShiftSelect* s, Zugangsart art)
      : QAccessibleWidget(w, QAccessible::Button), s_(s), art_(art) {}

  QAccessibleInterface* parent() const override { return s_ ? SteuerelementZugang(*s_) : nullptr; }
  int childCount() const override { return 0; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name) return {};
    switch (art_) {
      case Zugangsart::Vor: return Zugangstext(Zugangswort::Vor);
      case Zugangsart::Zurueck: return Zugangstext(Zugangswort::Zurueck);
      case Zugangsart::Ok: return Zugangstext(Zugangswort::Ok);
      // The factory passes only the four key kinds, so this is Esc.
      default: return Zugangstext(Zugangswort::Esc);
    }
  }
  QAccessible::State state() const override {
    QAccessible::State st = QAccessibleWidget::state();
    // Taken from the key's own enabled value, the same test that doAction uses. The keys are not
    // focusable because the focus stays with the control.
    st.disabled = !aktiv();
    st.focusable = false;
    return st;
  }
  QStringList actionNames() const override {
    return aktiv() ? QStringList{pressAction()} : QStringList{};
  }
  void doAction(const QString& name) override {
    if (name != pressAction() || !aktiv()) return;
    // Taken before the click, because this node may be gone after it; from then on only locals are
    // used.
    QPointer<PYMShiftSelect> s = s_;
    // A copy: the host's Ergebnis slot may delete the control, and the key with it.
    const std::function<void()> click = taste()->Click;
    if (click) click();
    if (s) ZugangMelden(*s);
  }

 private:
  Taste* taste() const { return dynamic_cast<Taste*>(widget()); }
  // The order matters: the widget must prove to be a Taste before it is asked. A true result is
  // also what lets doAction use taste() without a null test.
  bool aktiv() const { return s_ && taste() != nullptr && taste()->enabled(); }
  QPointer<PYMShiftSelect> s_;
  Zugangsart art_;
};

// --- the control ------------------------------------------------------------------------------

class SteuerelementKnoten : public QAccessibleWidget {
 public:
  // The root of the control's part of the tree. It creates the list node at once, since no query
  // could produce one, and keeps its id for as long as it lives.
  explicit SteuerelementKnoten(PYMShiftSelect* s)
      : QAccessibleWidget(s, QAccessible::Grouping), s_(s), liste_(anmelden(new Liste(s))) {}
  ~SteuerelementKnoten() override { freigeben(liste_); }

  QAccessibleInterface* liste() const { return QAccessible::accessibleInterface(liste_); }

  // The name is the date now displayed in DatumInd. A field that does not exist yet or is empty
  // gives the word for the calendar instead.
  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name || !s_) return QAccessibleWidget::text(t);
    const VWSIndex* d = Innen::oberflaeche(*s_).DatumInd;
    const std::string datum = d != nullptr ? d->angezeigt() : std::string();
    return datum.empty() ? Zugangstext(Zugangswort::Kalender) : QString::fromStdString(datum);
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
  // Qt's focus is on the control, so the selected day key is named as the focused descendant.
  // Without the focus or a selection there is none.
  QAccessibleInterface* focusChild() const override {
    if (!s_ || !s_->hasFocus()) return nullptr;
    const TastenRaster& r = Innen::kalender(*s_).raster;
    if (r.GewaehlteSeite < 1 || r.GewaehlteTaste < 1) return nullptr;
    return ZelleZugang(*s_, r.GewaehlteSeite.wert(), r.GewaehlteTaste.wert());
  }

 private:
  QList<QAccessibleInterface*> kinder() const {
    QList<QAccessibleInterface*> k;
    if (!s_ || Innen::beendet(*s_)) return k;
    const Oberflaeche& o = Innen::oberflaeche(*s_);
    // Only the page that Tastenseite names enters the tree, not all six. Until the pages are built
    // 0 stands in, which leaves out the page and its paging keys but keeps the list, OK and Esc.
    const Int16 seite = seitenGebaut(*s_) ? Tastenseite(Innen::bewegung(*s_)) : Int16(0);
    if (seite >= 1) {
      // Page parts are numbered by page times 100, so page 3 has 300. The order of appending is
      // the reading order: back, month, forward, list, OK, Esc.
      const Int16 index = seite * Int16(100);
      for (QObject* teil : {static_cast<QObject*>(alsWidget(&o.TasteZurueck(index))),
                            static_cast<QObject*>(alsWidget(&o.KalenderPic(index))),
                            static_cast<QObject*>(alsWidget(&o.TasteVor(index)))})
        if (QAccessibleInterface* z = zugang(teil)) k.append(z);
    }
    k.append(liste());
    for (Taste* t : {o.TasteOK, o.TasteEsc})
      if (QAccessibleInterface* z = zugang(alsWidget(t))) k.append(z);
    return k;
  }

  QPointer<PYMShiftSelect> s_;
  QAccessible::Id liste_;
};

}  // namespace

void ZugangMarkieren(QObject* objekt, Zugangsart art, int index) {
  if (objekt == nullptr) return;
  // Both properties must be set before the query below, because that query may itself call the
  // factory, which reads them.
  objekt->setProperty(kArt, static_cast<int>(art));
  objekt->setProperty(kIndex, index);
  // An interface Qt made before the mark (a key disabled at creation announces its state) is the
  // plain one; dropped, the next query comes to the factory.
  QAccessibleInterface* i = QAccessible::queryAccessibleInterface(objekt);
  if (i != nullptr && dynamic_cast<Seite*>(i) == nullptr && dynamic_cast<Eintrag*>(i) == nullptr &&
      dynamic_cast<Knopf*>(i) == nullptr)
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(i));
}

// Qt asks for any object that needs an interface. The control is known by its type, its parts by
// their mark; null leaves every other object to Qt's own interfaces. The caller takes over the new
// interface.
QAccessibleInterface* fabrik(const QString&, QObject* objekt) {
  if (auto* s = qobject_cast<PYMShiftSelect*>(objekt)) return new SteuerelementKnoten(s);
  const QVariant art = objekt != nullptr ? objekt->property(kArt) : QVariant();
  auto* w = qobject_cast<QWidget*>(objekt);
  PYMShiftSelect* s = steuerelementVon(objekt);
  // A mark alone is not enough: the part must also be a widget inside a control, since its node
  // needs both.
  if (!art.isValid() || w == nullptr || s == nullptr) return nullptr;
  const int index = objekt->property(kIndex).toInt();
  switch (static_cast<Zugangsart>(art.toInt())) {
    // A page's mark carries its element number, so 300 gives page 3. An entry's index is used as
    // it stands.
    case Zugangsart::Seite: return new Seite(w, s, index / 100);
    case Zugangsart::Eintrag: return new Eintrag(w, s, index);
    case Zugangsart::Vor:
    case Zugangsart::Zurueck:
    case Zugangsart::Ok:
    case Zugangsart::Esc: return new Knopf(w, s, static_cast<Zugangsart>(art.toInt()));
  }
  // A mark with an unknown number is treated like no mark.
  return nullptr;
}

QAccessibleInterface* SteuerelementZugang(PYMShiftSelect& s) { return zugang(&s); }

// Goes through the page's node, which makes the cell if need be: page 3, key 10 is child 9 of
// element 300. Numbers out of range give null, as does a page not created yet.
QAccessibleInterface* ZelleZugang(PYMShiftSelect& s, int seite, int taste) {
  if (seite < 1 || seite > kSeiten || taste < 1 || taste > kTasten) return nullptr;
  const Oberflaeche& o = Innen::oberflaeche(s);
  if (!o.KalenderPic.existiert(seite * 100)) return nullptr;
  QAccessibleInterface* t = zugang(alsWidget(&o.KalenderPic(seite * 100)));
  return t != nullptr ? t->child(taste - 1) : nullptr;
}

QAccessibleInterface* ListeZugang(PYMShiftSelect& s) {
  // The query may return an interface of another kind, for instance when the factory is not
  // installed; the cast then gives null.
  auto* st = dynamic_cast<SteuerelementKnoten*>(zugang(&s));
  return st != nullptr ? st->liste() : nullptr;
}

QAccessibleInterface* ObjektZugang(QObject* objekt) { return zugang(objekt); }

}  // namespace pym
