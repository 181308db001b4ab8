// The host column beside the control in the panel's two windows: the Qt Quick column shows the
// widget window's words, in the display language from the shipped texts, and follows a change of
// it; the result line quotes an Ergebnis and not the placeholder before the first one.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QQuickItem>
#include <QQuickView>
#include <QQmlContext>
#include <QQuickWindow>

#include "app/PanelFenster.h"
#include "app/QuickGastgeberspalte.h"
#include "app/QuickSitzung.h"
#include "platform/host/DateiTextSpeicher.h"

namespace pym::panel {
namespace {

const std::filesystem::path kTexte = std::filesystem::path(SHIFTSELECT_SOURCE_DIR) / "assets/texts";

std::vector<std::string> Zeilen(const QStringList& l) {
  std::vector<std::string> z;
  for (const QString& s : l) z.push_back(s.toStdString());
  return z;
}

// The column's words top to bottom, the language names of its list left out.
std::vector<std::string> QuickWoerter(QuickSitzung& sitzung) {
  auto* view = static_cast<QQuickView*>(sitzung.fenster());
  QStringList w;
  for (QQuickItem* i : view->rootObject()->findChildren<QQuickItem*>())
    if (qstrcmp(i->metaObject()->className(), "QQuickText") == 0) w << i->property("text").toString();
  for (const char* sprache : {"English", "Deutsch", "\u0627\u0644\u0639\u0631\u0628\u064A\u0629"})
    w.removeAll(QString::fromUtf8(sprache));
  return Zeilen(w);
}

std::vector<std::string> WidgetWoerter(const PanelFenster& fenster) {
  QStringList w;
  for (QWidget* t : fenster.findChildren<QWidget*>()) {
    if (auto* l = qobject_cast<QLabel*>(t)) w << l->text();
    if (auto* k = qobject_cast<QPushButton*>(t)) w << k->text();
  }
  return Zeilen(w);
}

QuickGastgeberspalte& Spalte(QuickSitzung& sitzung) {
  auto* view = static_cast<QQuickView*>(sitzung.fenster());
  auto* spalte = qobject_cast<QuickGastgeberspalte*>(
      view->rootContext()->contextProperty(QStringLiteral("gastgeber")).value<QObject*>());
  EXPECT_NE(spalte, nullptr);
  return *spalte;
}

class Gastgeberspalte : public ::testing::TestWithParam<const char*> {
 protected:
  static void SetUpTestSuite() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }
};

TEST_P(Gastgeberspalte, TheQtQuickColumnShowsTheWidgetWindowsWords) {
  DateiTextSpeicher texte(kTexte, GetParam());
  PanelFenster fenster(texte);
  QuickSitzung sitzung(texte, [](const QString&) {});
  EXPECT_EQ(QuickWoerter(sitzung), WidgetWoerter(fenster));
  EXPECT_EQ(sitzung.fenster()->title().toStdString(), fenster.windowTitle().toStdString());
  Spalte(sitzung).setErgebnis(QString());
  fenster.zeigeErgebnis(QString());
  EXPECT_EQ(QuickWoerter(sitzung), WidgetWoerter(fenster));
}

INSTANTIATE_TEST_SUITE_P(Sprachen, Gastgeberspalte, ::testing::Values("en", "de", "ar"));

// The words as de.txt has them: the placeholder without quotes, an Ergebnis (even "") in quotes,
// and back to English when the display language changes.
TEST_F(Gastgeberspalte, TheQtQuickColumnFollowsTheDisplayLanguageAndQuotesOnlyAnErgebnis) {
  DateiTextSpeicher texte(kTexte, "de");
  QuickSitzung sitzung(texte, [](const QString&) {});
  EXPECT_EQ(QuickWoerter(sitzung), (std::vector<std::string>{"Anzeigesprache", "Ergebnis", "(noch keines)",
                                                              "Kalender erneut öffnen"}));
  EXPECT_EQ(sitzung.fenster()->title().toStdString(), "Schichtauswahl-Panel");
  texte.setSprache("en");
  EXPECT_EQ(QuickWoerter(sitzung),
            (std::vector<std::string>{"Display language", "Ergebnis", "(none yet)",
                                      "Open the calendar again"}));
  EXPECT_EQ(sitzung.fenster()->title().toStdString(), "Shift selection panel");
  Spalte(sitzung).setErgebnis(QString());
  EXPECT_EQ(QuickWoerter(sitzung)[2], "\"\"");
  Spalte(sitzung).setErgebnis(QStringLiteral("24051303"));
  EXPECT_EQ(QuickWoerter(sitzung)[2], "\"24051303\"");
}

}  // namespace
}  // namespace pym::panel
