// The QML test of the element: the module from the build tree, a one-file archive of today, the
// software scene graph.
#include <QDate>
#include <QDir>
#include <QFile>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtQuickTest>

class Vorbereitung : public QObject {
  Q_OBJECT

 public slots:
  void applicationAvailable() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }

  void qmlEngineAvailable(QQmlEngine* engine) {
    engine->addImportPath(QStringLiteral(SHIFTSELECT_QML_BAUORDNER));
    const QDate heute = QDate::currentDate();
    QFile datei(archiv_.filePath("HX7S" + heute.toString("ddMMyy") + "_01.CSV"));
    if (datei.open(QIODevice::WriteOnly))
      datei.write("a\r\nb\r\nc\r\nd\r\ne\r\nf\r\ng\r\nS;06:00:00;14:00:00\r\n");
    engine->rootContext()->setContextProperty(QStringLiteral("archiv"), archiv_.path());
    engine->rootContext()->setContextProperty(QStringLiteral("schicht"),
                                              heute.toString("yyMMdd") + "01");
  }

 private:
  QTemporaryDir archiv_;
};

QUICK_TEST_MAIN_WITH_SETUP(shiftselect_qml, Vorbereitung)

#include "main.moc"
