#pragma once
// The control's child objects as the toolkit provides them. The control creates them at their
// design positions; the calendar and motion code reach them only through these interfaces.
#include "core/Laufzeitfehler.h"
#include "platform/Bildfeld.h"
#include "platform/Steuerelementfeld.h"
#include "platform/Taste.h"
#include "platform/Textfeld.h"
#include "platform/VWSIndex.h"
#include "platform/VWSLangSelect.h"
#include "platform/Zeit.h"

namespace pym {

struct Oberflaeche {
  Bildfeld* UserControl = nullptr;  // the control's own surface (size and background picture)
  Bildfeld* FensterPic = nullptr;
  Bildfeld* HauptPic = nullptr;
  Steuerelementfeld<Bildfeld> KalenderPic;
  Steuerelementfeld<VWSIndex> TextMonat;
  Steuerelementfeld<Taste> TasteZurueck;
  Steuerelementfeld<Taste> TasteVor;
  Steuerelementfeld<VWSIndex> WoTage;
  VWSIndex* DatumInd = nullptr;
  Steuerelementfeld<VWSIndex> ZeitInd;
  Taste* TasteOK = nullptr;
  Taste* TasteEsc = nullptr;
  Zeitgeber* TimerBewegung = nullptr;
  Textfeld* Text1 = nullptr;
  Textfeld* Text2 = nullptr;
  Textfeld* Text3 = nullptr;
  Beschriftung* Label1 = nullptr;
  Beschriftung* Label2 = nullptr;
  Beschriftung* Label3 = nullptr;
  VWSLangSelect* LangSelect = nullptr;
};

// A single child object that may not have been created: a missing one is the run-time failure 91,
// so the step that needs it is reported instead of touching a null pointer.
template <class T>
T& vorhanden(T* objekt) {
  if (objekt == nullptr) throw Laufzeitfehler::ObjektFehlt();
  return *objekt;
}

}  // namespace pym
