// The Designer plugin as Designer and QUiLoader use it: loaded from its file, asked for the
// control, and a form holding the control loaded by name. The round trip: a form with every property
// set, written as Designer writes it, turned into code by uic at build time and loaded by QUiLoader,
// keeps every value and opens on its preset once the host sets Init and Start.
#include <gtest/gtest.h>

#ifdef SHIFTSELECT_DESIGNER_PLUGIN
#include <QBuffer>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPluginLoader>
#include <QTemporaryDir>
#include <QUiLoader>
#include <QWidget>
#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>
#include <algorithm>

#include <ShiftSelect/Hostdienste.h>
#include <ShiftSelect/PYMShiftSelect.h>

#include "designer/Formular.h"
#include "ui_Kalenderformular.h"
#endif

namespace pym::test {
namespace {

#ifdef SHIFTSELECT_DESIGNER_PLUGIN

TEST(Designer, ThePluginProvidesTheControl) {
  QPluginLoader lader(QStringLiteral(SHIFTSELECT_DESIGNER_PLUGIN));
  ASSERT_TRUE(lader.load()) << lader.errorString().toStdString();
  auto* plugin = qobject_cast<QDesignerCustomWidgetInterface*>(lader.instance());
  ASSERT_NE(plugin, nullptr);
  EXPECT_EQ(plugin->name(), "pym::PYMShiftSelect");
  EXPECT_EQ(plugin->group(), "Shift selection");
  EXPECT_EQ(plugin->includeFile(), "ShiftSelect/PYMShiftSelect.h");
  EXPECT_FALSE(plugin->icon().isNull());
  EXPECT_FALSE(plugin->isContainer());
  EXPECT_TRUE(plugin->domXml().contains("class=\"pym::PYMShiftSelect\""));
  std::unique_ptr<QWidget> w(plugin->createWidget(nullptr));
  auto* s = qobject_cast<PYMShiftSelect*>(w.get());
  ASSERT_NE(s, nullptr);
  // What Designer's property editor writes goes through the control's properties.
  EXPECT_TRUE(s->setProperty("MaschinenBezeichnung", QStringLiteral("X7")));
  EXPECT_EQ(s->MaschinenBezeichnung(), "X7");
}

TEST(Designer, AFormWithTheControlLoadsWithQUiLoader) {
  QUiLoader lader;
  lader.addPluginPath(QFileInfo(QStringLiteral(SHIFTSELECT_DESIGNER_PLUGIN)).absolutePath());
  EXPECT_TRUE(lader.availableWidgets().contains("pym::PYMShiftSelect"));
  QByteArray ui(
      "<ui version=\"4.0\"><class>Form</class>"
      "<widget class=\"QWidget\" name=\"Form\"><layout class=\"QVBoxLayout\" name=\"l\"><item>"
      "<widget class=\"pym::PYMShiftSelect\" name=\"kalender\">"
      "<property name=\"MaschinenBezeichnung\"><string>X7</string></property>"
      "<property name=\"ArchivAppendix\"><string>S</string></property>"
      "<property name=\"DatumFormat\"><number>2</number></property>"
      "</widget></item></layout></widget>"
      "<customwidgets><customwidget><class>pym::PYMShiftSelect</class><extends>QWidget</extends>"
      "<header>ShiftSelect/PYMShiftSelect.h</header></customwidget></customwidgets></ui>");
  QBuffer puffer(&ui);
  std::unique_ptr<QWidget> form(lader.load(&puffer));
  ASSERT_NE(form, nullptr) << lader.errorString().toStdString();
  auto* s = form->findChild<PYMShiftSelect*>("kalender");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->MaschinenBezeichnung(), "X7");
  EXPECT_EQ(s->ArchivAppendix(), "S");
  EXPECT_EQ(s->DatumFormat(), 2);
}

// The key pictures from the sources, installed before the first control.
class Bilder : public Dateinamen {
 public:
  std::string aufloesen(const std::string& name) override {
    std::string n = name;
    std::replace(n.begin(), n.end(), '\\', '/');
    return std::string(SHIFTSELECT_SOURCE_DIR) + "/assets/pictures/" + n;
  }
};

class Dienste : public ::testing::Environment {
 public:
  void SetUp() override {
    static Bilder bilder;
    Hostdienste d;
    d.dateinamen = &bilder;
    HostdiensteEinrichten(d);
  }
};
const auto* const kDienste = ::testing::AddGlobalTestEnvironment(new Dienste);

// Every configuration property holds the value the form was given, and the form ran neither Init
// nor Start.
void WertePruefen(const PYMShiftSelect& s, const test::Formularwerte& werte) {
  for (const auto& [name, wert] : werte) {
    const bool aktion = qstrcmp(name, "Init") == 0 || qstrcmp(name, "Start") == 0;
    const QVariant erwartet = aktion ? QVariant(false) : wert;
    EXPECT_EQ(s.property(name), erwartet) << name << " is " << s.property(name).toString().toStdString()
                                          << ", not " << erwartet.toString().toStdString();
  }
}

TEST(DesignerRoundTrip, TheFormThatUicMadeKeepsEveryValue) {
  QWidget formular;
  Ui::Kalenderformular ui;
  ui.setupUi(&formular);
  WertePruefen(*ui.kalender, test::AlleEigenschaften(QStringLiteral(SHIFTSELECT_FORMULAR_ARCHIV),
                                                     QStringLiteral(SHIFTSELECT_FORMULAR_PRESET)));
}

// An archive folder holding today's shift, so that a calendar that read it would show it.
class HeutigeSchicht {
 public:
  HeutigeSchicht() {
    EXPECT_TRUE(ordner.isValid());
    const QDate heute = QDate::currentDate();
    QFile schicht(ordner.filePath(QStringLiteral("HX7S%1_01.CSV").arg(heute.toString("ddMMyy"))));
    EXPECT_TRUE(schicht.open(QIODevice::WriteOnly));
    schicht.write("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\nS;06:00:00;14:00:00\r\n");
    preset = heute.toString("yyMMdd") + "01";
  }
  QTemporaryDir ordner;
  QString preset;
};

QImage Bild(QWidget& w) { return w.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// What the preview must look like: a control opened by Init and Start on an archive without shifts.
QImage LeererKalender() {
  QTemporaryDir leer;
  PYMShiftSelect s;
  s.setArchivDir(leer.path());
  s.setInit(true);
  s.setStart(true);
  return Bild(s);
}

TEST(DesignerVorschau, InDesignerTheControlShowsTheCurrentMonthInsteadOfABlankBox) {
  QPluginLoader lader(QStringLiteral(SHIFTSELECT_DESIGNER_PLUGIN));
  ASSERT_TRUE(lader.load()) << lader.errorString().toStdString();
  auto* plugin = qobject_cast<QDesignerCustomWidgetInterface*>(lader.instance());
  ASSERT_NE(plugin, nullptr);
  const QImage erwartet = LeererKalender();
  // QUiLoader makes its widgets without initialising the plugin: the bare control.
  std::unique_ptr<QWidget> roh(plugin->createWidget(nullptr));
  roh->resize(erwartet.size());
  EXPECT_FALSE(Bild(*roh) == erwartet);
  QDesignerFormEditorInterface designer;
  plugin->initialize(&designer);
  std::unique_ptr<QWidget> w(plugin->createWidget(nullptr));
  w->resize(erwartet.size());
  EXPECT_TRUE(Bild(*w) == erwartet);
  EXPECT_FALSE(w->property("Init").toBool());
  EXPECT_FALSE(w->property("Start").toBool());
}

TEST(DesignerVorschau, ThePreviewReadsNoArchiveAndLeavesEveryPropertyAsItWas) {
  HeutigeSchicht archiv;
  const test::Formularwerte werte = test::AlleEigenschaften(archiv.ordner.path(), archiv.preset);
  PYMShiftSelect s;
  for (const auto& [name, wert] : werte)
    if (qstrcmp(name, "Init") != 0 && qstrcmp(name, "Start") != 0) s.setProperty(name, wert);
  s.Vorschau();
  const QImage erwartet = LeererKalender();
  s.resize(erwartet.size());
  EXPECT_TRUE(Bild(s) == erwartet);
  WertePruefen(s, werte);
}

// The preset is today's shift, so that the calendar shows its month; a control set up by hand in
// the documented order is what the loaded one must look like.
TEST(DesignerRoundTrip, TheFormThatQUiLoaderLoadsKeepsEveryValueAndOpensOnItsPreset) {
  HeutigeSchicht archiv;
  const QString& preset = archiv.preset;
  const test::Formularwerte werte = test::AlleEigenschaften(archiv.ordner.path(), preset);

  QUiLoader lader;
  lader.addPluginPath(QFileInfo(QStringLiteral(SHIFTSELECT_DESIGNER_PLUGIN)).absolutePath());
  QByteArray ui = test::FormularSchreiben(werte);
  QBuffer puffer(&ui);
  std::unique_ptr<QWidget> formular(lader.load(&puffer));
  ASSERT_NE(formular, nullptr) << lader.errorString().toStdString();
  auto* s = formular->findChild<PYMShiftSelect*>("kalender");
  ASSERT_NE(s, nullptr);
  WertePruefen(*s, werte);
  s->setInit(true);
  s->setStart(true);

  PYMShiftSelect vonHand;
  for (const auto& [name, wert] : werte) vonHand.setProperty(name, wert);
  EXPECT_EQ(s->DatumStr(), preset);
  EXPECT_EQ(vonHand.DatumStr(), preset);
  EXPECT_TRUE(Bild(*s) == Bild(vonHand))
      << "the loaded form does not show what the control set up by hand shows";
}

#else

TEST(Designer, IsSkippedWithoutDesignersDevelopmentFiles) {
  GTEST_SKIP() << "Qt Designer's development files (Debian: qt6-tools-dev) were not found when "
                  "this was built, so the ShiftSelectDesigner plugin does not exist";
}

#endif

}  // namespace
}  // namespace pym::test
