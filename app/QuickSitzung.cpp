/*
 * Runs the panel on Qt Quick: the constructor builds the scene from the QML text, then places a
 * QuickShiftSelect in its "halter" item. Clicks in the column reach the session through spalte_,
 * which QML knows as `gastgeber`; results travel from the control to spalte_ and then to the
 * caller's function. Sizes flow from the control to halter_, from there by QML bindings to the
 * root item, and the view follows the root. spalte_ is declared before fenster_, so it outlives
 * the scene bound to it.
 */
#include "app/QuickSitzung.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <iostream>

#include "app/QuickGastgeberspalte.h"
#include "app/Tastenereignis.h"
#include "platform/Host.h"
#include "platform/quick/QuickBildfeld.h"
#include "shell/Steuerelement.h"

namespace pym::panel {

namespace {

// The window's content: the control's place, then the host column, as the widget window lays out.
constexpr const char* kFensterQml = R"(
import QtQuick
Item {
  width: halter.width + 12 + spalte.width + 12
  height: Math.max(halter.height, spalte.height) + 12
  Item { id: halter; objectName: "halter" }
  Column {
    id: spalte
    x: halter.width + 12
    y: 8
    spacing: 6
    Text { text: gastgeber.spracheWort }
    Repeater {
      model: [["English", "en"], ["Deutsch", "de"], ["\u0627\u0644\u0639\u0631\u0628\u064A\u0629", "ar"]]
      Rectangle {
        width: 220; height: 26
        color: gastgeber.sprache === modelData[1] ? "#c0c0ff" : "#e0e0e0"
        Text { anchors.centerIn: parent; text: modelData[0] }
        MouseArea { anchors.fill: parent; onClicked: gastgeber.spracheWaehlen(modelData[1]) }
      }
    }
    Item { width: 1; height: 10 }
    Text { text: gastgeber.ergebnisWort }
    Text { text: gastgeber.ergebnis }
    Item { width: 1; height: 10 }
    Rectangle {
      width: 220; height: 30; color: "#e0e0e0"
      Text { anchors.centerIn: parent; text: gastgeber.oeffnenWort }
      MouseArea { anchors.fill: parent; onClicked: gastgeber.neuOeffnen() }
    }
  }
}
)";

}  // namespace

QuickSitzung::QuickSitzung(TextSpeicher& texte, std::function<void(const QString&)> ergebnis)
    : Gesichtssitzung(texte), spalte_(std::make_unique<QuickGastgeberspalte>(texte)) {
  spalte_->spracheGewaehlt = [this](const QString& code) {
    spracheWechseln(code.toStdString());
    spalte_->setSprache(code);
  };
  spalte_->oeffnen = [this] { oeffnen(); };
  fenster_.setTitle(spalte_->titel());
  QObject::connect(spalte_.get(), &QuickGastgeberspalte::geaendert, &fenster_,
                   [this] { fenster_.setTitle(spalte_->titel()); });
  fenster_.setResizeMode(QQuickView::SizeViewToRootObject);
  // The context property has to exist before inhalt.create() below, since the bindings read
  // `gastgeber` as they are set up.
  fenster_.engine()->rootContext()->setContextProperty(QStringLiteral("gastgeber"), spalte_.get());
  QQmlComponent inhalt(fenster_.engine());
  inhalt.setData(kFensterQml, QUrl(QStringLiteral("qrc:/panel/Fenster.qml")));
  auto* wurzel = qobject_cast<QQuickItem*>(inhalt.create());
  if (!wurzel) {
    std::cerr << inhalt.errorString().toStdString();
    return;
  }
  fenster_.setContent(QUrl(QStringLiteral("qrc:/panel/Fenster.qml")), &inhalt, wurzel);
  halter_ = wurzel->findChild<QQuickItem*>(QStringLiteral("halter"));
  steuerelement_ = new QuickShiftSelect(halter_);
  QObject::connect(steuerelement_, &QuickShiftSelect::ergebnisGemeldet, spalte_.get(),
                   [this, ergebnis = std::move(ergebnis)](const QString& text) {
                     spalte_->setErgebnis(text);
                     ergebnis(text);
                   });
}

// beenden runs while fenster_ and spalte_ still exist; members are destroyed only after this body.
QuickSitzung::~QuickSitzung() { beenden(); }

void QuickSitzung::zeigen() { fenster_.show(); }

Steuerelement* QuickSitzung::kern() { return steuerelement_ ? &steuerelement_->kern() : nullptr; }

QPoint QuickSitzung::imFenster(const Objekt& objekt, QPoint p) const {
  // A cast to a reference: an Objekt that is no QQuickItem throws std::bad_cast. Scene coordinates
  // are the window's own in a QQuickView.
  return dynamic_cast<const QQuickItem&>(objekt).mapToScene(QPointF(p)).toPoint();
}

QSize QuickSitzung::pixelGroesse(const Objekt& objekt) const {
  return dynamic_cast<const QQuickItem&>(objekt).size().toSize();
}

QImage QuickSitzung::bild() {
  const Objekt& flaeche = steuerelement_->flaeche();
  // The window's picture is in device pixels, as the widget face's grab is: every device pixel the
  // control's logical rectangle touches.
  const qreal v = fenster_.devicePixelRatio();
  const QRectF logisch(imFenster(flaeche, QPoint(0, 0)), pixelGroesse(flaeche));
  // With v = 1.5, a surface at (10, 10) of 101 by 51 covers 15 to 166.5 across and 15 to 91.5
  // down; toAlignedRect widens that to 152 by 77 pixels from (15, 15).
  return fenster_.grabWindow().copy(
      QRectF(logisch.topLeft() * v, logisch.size() * v).toAlignedRect());
}

bool QuickSitzung::setzen(const char* name, const QVariant& wert) {
  if (!steuerelement_ || !*name) return false;
  // The QML element's names begin in lower case.
  QByteArray quick(name);
  // `DatumStr` becomes `datumStr`. The test for an empty name above guarantees a first byte, and
  // the cast to unsigned char keeps std::tolower defined for bytes above 127.
  quick[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(quick[0])));
  const bool gesetzt = steuerelement_->setProperty(quick.constData(), wert);
  anpassen();
  return gesetzt;
}

void QuickSitzung::anpassen() {
  if (!steuerelement_ || !halter_) return;
  // This also resizes the window: with a control of 400 by 300 and a column 220 wide, the root
  // item becomes 400 + 12 + 220 + 12 = 644 wide and at least 312 high.
  halter_->setSize(QSizeF(steuerelement_->implicitWidth(), steuerelement_->implicitHeight()));
}

void QuickSitzung::taste(Qt::Key taste) {
  // The window delivers key events to the item with active focus, so the focus has to move before
  // the key is sent.
  steuerelement_->forceActiveFocus(Qt::OtherFocusReason);
  Tastenereignis(&fenster_, taste);
}

}  // namespace pym::panel
