// The control in a QML window: properties first, then init and start; each answer goes to the
// host. A handler of ergebnisGemeldet that wants another result assigns `datumStr`.
import QtQuick
import ShiftSelect

Window {
  id: fenster
  // The host object, handed over by the C++ side as an initial property.
  required property var gastgeber

  visible: true
  width: kalender.implicitWidth
  height: kalender.implicitHeight
  title: "Shift selection"

  PYMShiftSelect {
    id: kalender
    maschinenBezeichnung: "X7"
    archivAppendix: "S"
    archivDir: fenster.gastgeber.archiv
    datumFormat: 1
    onErgebnisGemeldet: (datumStr) => fenster.gastgeber.melden(datumStr)
    Component.onCompleted: {
      if (fenster.gastgeber.preset !== "") datumStr = fenster.gastgeber.preset
      init = true
      start = true
      if (fenster.gastgeber.sofortOk) Qt.callLater(tasteOK)
    }
  }
}
