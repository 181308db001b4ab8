// The control in a QML window: properties first, then init and start; each answer goes to the
// host. A handler of ergebnisGemeldet that wants another result assigns `datumStr`.
import QtQuick
import ShiftSelect

Window {
  visible: true
  width: kalender.implicitWidth
  height: kalender.implicitHeight
  title: "Shift selection"

  PYMShiftSelect {
    id: kalender
    maschinenBezeichnung: "X7"
    archivAppendix: "S"
    archivDir: gastgeber.archiv
    datumFormat: 1
    onErgebnisGemeldet: (datumStr) => gastgeber.melden(datumStr)
    Component.onCompleted: {
      if (gastgeber.preset !== "") datumStr = gastgeber.preset
      init = true
      start = true
      if (gastgeber.sofortOk) Qt.callLater(tasteOK)
    }
  }
}
