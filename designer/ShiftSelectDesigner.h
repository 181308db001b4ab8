#pragma once
// The control in Qt Designer's widget box: its own group and icon, a default size, and the header a
// form's generated code includes. Its properties are the control's Qt properties; on the form it
// shows a preview of the calendar.
#include <QObject>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

namespace pym {

class ShiftSelectDesigner : public QObject, public QDesignerCustomWidgetInterface {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetInterface")
  Q_INTERFACES(QDesignerCustomWidgetInterface)

 public:
  explicit ShiftSelectDesigner(QObject* parent = nullptr);

  QString name() const override;
  QString group() const override;
  QString toolTip() const override;
  QString whatsThis() const override;
  QString includeFile() const override;
  QIcon icon() const override;
  bool isContainer() const override;
  QWidget* createWidget(QWidget* parent) override;
  bool isInitialized() const override;
  void initialize(QDesignerFormEditorInterface* core) override;
  QString domXml() const override;

 private:
  bool initialisiert_ = false;
  QDesignerFormEditorInterface* designer_ = nullptr;
};

}  // namespace pym
