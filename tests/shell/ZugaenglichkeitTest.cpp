// The accessibility tree as a screen reader or a GUI test tool walks it, with the shipped text
// store: names checked against dates computed with std::chrono, actions against what they select.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QTest>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <chrono>
#include <vector>

#include "calendar/Kalender.h"
#include "platform/host/DateiTextSpeicher.h"
#include "shell/widgets/Innen.h"
#include "support/Panel.h"

namespace pym::test {
namespace {

using namespace std::chrono;

// Expected wording for one display language. The weekdays start with Sunday because
// weekday::c_encoding() gives 0 for Sunday and is used as the index; months are indexed by month
// number minus one. The date is built by a function because the languages differ in punctuation as
// well as in words.
struct Sprache {
  const char* code;
  const char* wochentage[7];
  const char* monate[12];
  QString (*datum)(const QString& wt, int tag, const QString& monat, int jahr);
  const char* schichten[3];  // 0, 1, 2 shifts
};

const Sprache kEnglisch{
    "en",
    {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"},
    {"January", "February", "March", "April", "May", "June", "July", "August", "September",
     "October", "November", "December"},
    [](const QString& wt, int tag, const QString& m, int j) {
      return QString("%1, %2 %3 %4").arg(wt).arg(tag).arg(m).arg(j);
    },
    {"no shift", "1 shift", "2 shifts"}};
const Sprache kDeutsch{
    "de",
    {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"},
    {"Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August", "September", "Oktober",
     "November", "Dezember"},
    [](const QString& wt, int tag, const QString& m, int j) {
      // German puts a point after the day number: "Dienstag, 4. März 2025" against "Tuesday, 4
      // March 2025".
      return QString("%1, %2. %3 %4").arg(wt).arg(tag).arg(m).arg(j);
    },
    {"keine Schicht", "1 Schicht", "2 Schichten"}};

QString name(QAccessibleInterface* i) { return i->text(QAccessible::Name); }

class Zugaenglichkeit : public ::testing::Test {
 protected:
  // With today at 20 March 2025, page 1 is March, the newest, and page 2 is February. The expected
  // dates, the disabled April cells and the disabled forward button all depend on this day.
  Zugaenglichkeit() : panel(PanelOptionen{1280, Datum{2025, 3, 20}}) {}
  void SetUp() override {
    // Has to come before initUndStart, since starting the control labels it from the text store.
    // The two shifts on 4 March and the one on 5 March are also filed first, so that the started
    // control finds them.
    StandardUmgebung().dienste.texte = &store;
    panel.schicht(0, "040325", "01");
    panel.schicht(0, "040325", "02");
    panel.schicht(0, "050325", "01");
    panel.initUndStart();
  }

  QAccessibleInterface* wurzel() { return QAccessible::queryAccessibleInterface(&panel.s()); }
  // Returns the n-th child with this role, counting from zero, or null when there are fewer. The
  // role is compared first, so n counts down on matching children alone.
  QAccessibleInterface* kind(QAccessible::Role rolle, int n = 0) {
    QAccessibleInterface* w = wurzel();
    for (int i = 0; i < w->childCount(); ++i)
      if (w->child(i)->role() == rolle && n-- == 0) return w->child(i);
    return nullptr;
  }
  QAccessibleInterface* tabelle() { return kind(QAccessible::Table); }
  QAccessibleInterface* okKnopf() {
    // The button is found by its name, not its position. The loop ends without an upper bound
    // because kind returns null once the buttons run out, and that null is tested before the name
    // is read.
    for (int n = 0;; ++n) {
      QAccessibleInterface* k = kind(QAccessible::Button, n);
      if (k == nullptr || name(k) == "OK") return k;
    }
  }
  void druecken(QAccessibleInterface* i) {
    // A failed ASSERT here leaves just this helper, not the calling test; it keeps doAction from
    // being called on an interface that is missing.
    ASSERT_NE(i->actionInterface(), nullptr);
    ASSERT_TRUE(i->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    i->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  }

  // Declared before panel and therefore destroyed after it, so the pointer handed over in SetUp
  // stays valid for the panel's whole life.
  DateiTextSpeicher store{std::string(SHIFTSELECT_SOURCE_DIR) + "/assets/texts", "en"};
  Panel panel;
};

TEST_F(Zugaenglichkeit, ThePageIsATableOfTheDaysWithTheFullDateInTheDisplayLanguage) {
  for (const Sprache* sp : {&kEnglisch, &kDeutsch}) {
    SCOPED_TRACE(sp->code);
    // The language changes on the running control, with no restart in between, so the second pass
    // also shows that the tree follows the store.
    store.setSprache(sp->code);
    QAccessibleInterface* w = wurzel();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->role(), QAccessible::Grouping);
    std::vector<QAccessible::Role> rollen;
    for (int i = 0; i < w->childCount(); ++i) rollen.push_back(w->child(i)->role());
    // The order matters further down: button 0 is the previous-month key and button 1 the forward
    // key.
    EXPECT_EQ(rollen, (std::vector<QAccessible::Role>{QAccessible::Button, QAccessible::Table,
                                                      QAccessible::Button, QAccessible::List,
                                                      QAccessible::Button, QAccessible::Button}));
    QAccessibleInterface* t = tabelle();
    ASSERT_NE(t->tableInterface(), nullptr);
    EXPECT_EQ(t->tableInterface()->rowCount(), 6);
    EXPECT_EQ(t->tableInterface()->columnCount(), 7);
    EXPECT_EQ(name(t), QString("%1 2025").arg(QString::fromUtf8(sp->monate[2])));
    EXPECT_EQ(t->parent(), w);
    // March 2025 begins on a Saturday: six February days lead, five April days trail.
    const sys_days erster = sys_days{2025y / March / 1d} - days{6};
    // Six rows of seven cells, Sunday first. Cell 0 is 23 February, cell 6 is 1 March, cell 36 is
    // 31 March and cells 37 to 41 are 1 to 5 April.
    for (int c = 0; c < 42; ++c) {
      const year_month_day d{erster + days{c}};
      const weekday wt{erster + days{c}};
      QAccessibleInterface* zelle = t->tableInterface()->cellAt(c / 7, c % 7);
      ASSERT_NE(zelle, nullptr);
      SCOPED_TRACE("cell " + std::to_string(c + 1));
      EXPECT_EQ(zelle->role(), QAccessible::Cell);
      EXPECT_EQ(zelle->parent(), t);
      EXPECT_EQ(t->indexOfChild(zelle), c);
      EXPECT_EQ(name(zelle), sp->datum(QString::fromUtf8(sp->wochentage[wt.c_encoding()]),
                                       static_cast<int>(unsigned(d.day())),
                                       QString::fromUtf8(sp->monate[unsigned(d.month()) - 1]),
                                       static_cast<int>(d.year())));
      // Mirrors the files created in SetUp. The days without a file, including those of February
      // and April, must say "no shift".
      const int n = d == year_month_day{2025y, March, 4d} ? 2 : d == year_month_day{2025y, March, 5d} ? 1 : 0;
      EXPECT_EQ(zelle->text(QAccessible::Description), QString::fromUtf8(sp->schichten[n]));
      EXPECT_FALSE(zelle->state().selected);
      // April is not among the pages: its days do nothing, as the greyed forward key.
      EXPECT_EQ(zelle->state().disabled, d.month() == April);
    }
    EXPECT_EQ(name(okKnopf()), sp->code == std::string("en") ? "OK" : "OK");
    EXPECT_TRUE(okKnopf()->state().disabled);
    EXPECT_EQ(name(kind(QAccessible::Button, 0)),
              sp->code == std::string("en") ? "Previous month" : "Vorheriger Monat");
    EXPECT_TRUE(kind(QAccessible::Button, 1)->state().disabled) << "forward on the newest page";
  }
  EXPECT_TRUE(panel.berichte.empty());
}

TEST_F(Zugaenglichkeit, PressingSelectsLikeATapAndOkFollows) {
  QAccessibleInterface* t = tabelle();
  // 4 March is nine days after 23 February: 9 / 7 gives row 1 and 9 % 7 column 2. Keys count from
  // one, hence key 10 below.
  druecken(t->tableInterface()->cellAt(1, 2));  // 4 March
  EXPECT_EQ(Innen::kalender(panel.s()).auswahl().Taste, 10);
  EXPECT_EQ(Innen::oberflaeche(panel.s()).DatumInd->text(), "04.03.2025");
  EXPECT_TRUE(t->tableInterface()->cellAt(1, 2)->state().selected);
  EXPECT_EQ(t->tableInterface()->selectedCellCount(), 1);
  EXPECT_EQ(name(wurzel()), "04.03.2025");
  QAccessibleInterface* liste = kind(QAccessible::List);
  ASSERT_EQ(liste->childCount(), 2);
  EXPECT_EQ(name(liste->child(0)), "06:00:00-14:00:00");
  EXPECT_EQ(liste->child(0)->role(), QAccessible::ListItem);
  EXPECT_EQ(liste->child(0)->parent(), liste);
  // A day alone is not enough for OK; it becomes enabled once one of the day's shifts is pressed.
  EXPECT_TRUE(okKnopf()->state().disabled);
  druecken(liste->child(1));
  EXPECT_TRUE(liste->child(1)->state().selected);
  EXPECT_FALSE(liste->child(0)->state().selected);
  EXPECT_FALSE(okKnopf()->state().disabled);
  druecken(okKnopf());
  ASSERT_EQ(panel.ergebnisse.size(), 1U);
  // The result turns the date round to year, month, day and appends the shift: the file "040325",
  // "02" comes back as "25030402".
  EXPECT_EQ(panel.ergebnisse[0], "25030402");

  // A leading February day pages back, as its tap does; the tree then shows February.
  druecken(tabelle()->tableInterface()->cellAt(0, 5));  // 28 February
  EXPECT_TRUE(panel.zentriert(2));
  EXPECT_EQ(name(tabelle()), "February 2025");
  EXPECT_EQ(Innen::oberflaeche(panel.s()).DatumInd->text(), "28.02.2025");
  // Moving to another day drops the chosen shift, so OK is disabled again.
  EXPECT_TRUE(okKnopf()->state().disabled);
  EXPECT_TRUE(panel.berichte.empty());
}

TEST_F(Zugaenglichkeit, ChangesSendEvents) {
  // The update handler is a plain function pointer, so the lambda cannot capture the list. A
  // static pointer gives it access, and a null there turns recording off.
  static std::vector<std::pair<QAccessible::Event, QString>>* gesehen = nullptr;
  std::vector<std::pair<QAccessible::Event, QString>> liste;
  gesehen = &liste;
  const QAccessible::UpdateHandler vorher = QAccessible::installUpdateHandler([](QAccessibleEvent* e) {
    QAccessibleInterface* i = e->accessibleInterface();
    // The name is read while the event is being delivered, because it may be different by the time
    // the list is checked.
    if (gesehen != nullptr && i != nullptr) gesehen->emplace_back(e->type(), name(i));
  });
  // As a screen reader does when it connects; the offscreen platform has no other way.
  QPlatformAccessibility* plattform = QGuiApplicationPrivate::platformIntegration()->accessibility();
  ASSERT_NE(plattform, nullptr);
  plattform->setActive(true);
  // Looks for the event anywhere in the list, whatever its position or number. The list is
  // therefore cleared before each step, or an event from an earlier step could satisfy the check.
  auto hat = [&](QAccessible::Event art, const QString& n) {
    for (const auto& [a, b] : liste)
      if (a == art && b == n) return true;
    return false;
  };

  QTest::keyClick(&panel.s(), Qt::Key_Right);  // the cursor appears on today, 20 March
  EXPECT_TRUE(hat(QAccessible::Selection, "Thursday, 20 March 2025"));
  EXPECT_TRUE(hat(QAccessible::NameChanged, "20.03.2025"));
  liste.clear();
  // Up moves back seven days, from the 20th to the 13th. Both ends are reported: the new day as
  // selected and the old one as removed.
  QTest::keyClick(&panel.s(), Qt::Key_Up);
  EXPECT_TRUE(hat(QAccessible::Selection, "Thursday, 13 March 2025"));
  EXPECT_TRUE(hat(QAccessible::SelectionRemove, "Thursday, 20 March 2025"));
  liste.clear();
  // A tap through the window reports as well.
  panel.tippen(panel.tastenMitte(1, 10));
  EXPECT_TRUE(hat(QAccessible::Selection, "Tuesday, 4 March 2025"));
  // 13 March has no shifts and 4 March has two, so the list gets new children and must announce
  // it.
  EXPECT_TRUE(hat(QAccessible::ObjectReorder, "Shifts"));
  liste.clear();
  panel.tippen(panel.schichtMitte(1));
  bool okZustand = false;
  // Choosing the first shift enables OK, which has to be reported as a state change on that
  // button.
  for (const auto& [a, b] : liste) okZustand = okZustand || (a == QAccessible::StateChanged && b == "OK");
  EXPECT_TRUE(okZustand);
  liste.clear();
  QTest::keyClick(&panel.s(), Qt::Key_PageUp);
  // The reorder comes from the control itself, whose name is the selected date. Paging to February
  // leaves the selection alone, so the name is still 4 March.
  EXPECT_TRUE(hat(QAccessible::ObjectReorder, "04.03.2025")) << "the tree shows another page";

  // The fixture's panel outlives this function's local list. Restoring the old handler and
  // clearing the pointer keep events sent during teardown from writing to a list that is gone.
  QAccessible::installUpdateHandler(vorher);
  plattform->setActive(false);
  gesehen = nullptr;
}

}  // namespace
}  // namespace pym::test
