#pragma once
// A key pressed on either face.
class QKeyEvent;
class QObject;

namespace pym {

class Steuerelement;
class Zugangsgesicht;

// Runs what the control does for the key and takes the event; then tells the accessibility tree
// what changed, unless the action destroyed the face (`gesicht`, which owns `zugang`). False, with
// the event left alone, when the control has nothing for the key.
bool TasteAusfuehren(QObject& gesicht, Steuerelement& s, Zugangsgesicht& zugang, QKeyEvent& e);

}  // namespace pym
