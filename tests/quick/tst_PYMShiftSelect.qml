import QtQuick
import QtTest
import ShiftSelect

// The element as a QML host uses it: properties, init and start, taps on OK and Esc, and the
// result through ergebnisGemeldet, whose handler may replace it by assigning datumStr.
Item {
  width: 800; height: 500

  PYMShiftSelect {
    id: kalender
    maschinenBezeichnung: "X7"
    archivAppendix: "S"
    archivDir: archiv
    datumFormat: 1
    property var erhalten: []
    property string ersatz: ""
    onErgebnisGemeldet: (datumStr) => {
      erhalten.push(datumStr)
      if (ersatz !== "") {
        kalender.datumStr = ersatz
        ersatz = ""
      }
    }
  }

  SignalSpy { id: spion; target: kalender; signalName: "ergebnisGemeldet" }

  // Nothing chosen: OK stays disabled.
  PYMShiftSelect {
    id: ohneWahl
    maschinenBezeichnung: "X7"
    archivAppendix: "S"
    archivDir: archiv
  }
  SignalSpy { id: ohneWahlSpion; target: ohneWahl; signalName: "ergebnisGemeldet" }

  TestCase {
    name: "PYMShiftSelect"
    when: windowShown

    // The OK and Esc keys of a 1280 panel: 960 × 960 twips at 9450, 6315 and 10455, 6315.
    readonly property point ok: Qt.point(662, 453)
    readonly property point esc: Qt.point(729, 453)

    // The slots do what the keys do: nothing while the key is disabled.
    function test_tasteOKDoesNothingWhileOKIsDisabled() {
      ohneWahl.tasteOK()
      compare(ohneWahlSpion.count, 0)
      ohneWahl.init = true
      ohneWahl.tasteOK()
      ohneWahl.start = true
      ohneWahl.tasteOK()
      compare(ohneWahlSpion.count, 0)
      ohneWahl.tasteEsc()
      compare(ohneWahlSpion.count, 1)
      compare(ohneWahlSpion.signalArguments[0][0], "")
    }

    function test_answersThroughErgebnisGemeldet() {
      kalender.datumStr = schicht
      kalender.init = true
      kalender.start = true
      compare(kalender.init, true)
      compare(kalender.start, true)
      compare(kalender.implicitWidth, 771)
      compare(kalender.implicitHeight, 495)

      mouseClick(kalender, ok.x, ok.y)
      compare(spion.count, 1)
      compare(spion.signalArguments[0][0], schicht)

      // A handler that assigns datumStr replaces the answer; the next OK raises it.
      kalender.ersatz = "ANDERS"
      mouseClick(kalender, ok.x, ok.y)
      compare(kalender.erhalten[1], schicht)
      compare(kalender.datumStr, "ANDERS")
      mouseClick(kalender, ok.x, ok.y)
      compare(kalender.erhalten[2], "ANDERS")

      // Esc answers "" and what its handler assigns is dropped.
      kalender.ersatz = "VERWORFEN"
      mouseClick(kalender, esc.x, esc.y)
      compare(kalender.erhalten[3], "")
      compare(kalender.datumStr, "ANDERS")
      compare(spion.count, 4)
    }
  }
}
