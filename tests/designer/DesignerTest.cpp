// The Designer plugin as Designer and QUiLoader use it: loaded from its file, asked for the
// control, and a form holding the control loaded by name.
#include <gtest/gtest.h>

#ifdef SHIFTSELECT_DESIGNER_PLUGIN
#include <QBuffer>
#include <QFileInfo>
#include <QPluginLoader>
#include <QUiLoader>
#include <QWidget>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <ShiftSelect/PYMShiftSelect.h>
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

#else

TEST(Designer, IsSkippedWithoutDesignersDevelopmentFiles) {
  GTEST_SKIP() << "Qt Designer's development files (Debian: qt6-tools-dev) were not found when "
                  "this was built, so the ShiftSelectDesigner plugin does not exist";
}

#endif

}  // namespace
}  // namespace pym::test
