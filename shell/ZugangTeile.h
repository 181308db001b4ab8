#pragma once
// The interfaces behind the accessibility tree, as the change reports address them. Private to the
// shell.
#include <QAccessible>

namespace pym {

class Zugangsgesicht;

// What a marked child object stands for (its dynamic property "pymZugang", with "pymIndex").
enum class Zugangsart { Seite = 1, Eintrag, Vor, Zurueck, Ok, Esc };
void ZugangMarkieren(QObject* objekt, Zugangsart art, int index);

// The faces the factory answers for, by their Qt object.
void GesichtAnmelden(Zugangsgesicht& g);
void GesichtAbmelden(Zugangsgesicht& g);

QAccessibleInterface* fabrik(const QString& klasse, QObject* objekt);

QAccessibleInterface* SteuerelementZugang(Zugangsgesicht& g);
// The cell of day key `taste` on page `seite`, null when the page has none yet.
QAccessibleInterface* ZelleZugang(Zugangsgesicht& g, int seite, int taste);
QAccessibleInterface* ListeZugang(Zugangsgesicht& g);
// The interface of a marked child object (a key, a shift entry), null for none.
QAccessibleInterface* ObjektZugang(QObject* objekt);

}  // namespace pym
