#pragma once
// A form holding the control, written as Qt Designer writes it after a user has set the control's
// properties: only what the property editor offers (a designable, stored property of a type it
// edits: int, string, bool), in the order of the class's properties.
#include <QByteArray>
#include <QString>
#include <QVariant>
#include <utility>
#include <vector>

namespace pym::test {

using Formularwerte = std::vector<std::pair<const char*, QVariant>>;

// Every property of the control with the value a user gives it; Init and Start ticked.
Formularwerte AlleEigenschaften(const QString& archiv, const QString& preset);

// The .ui of form "Kalenderformular" with the control "kalender" in a vertical layout.
QByteArray FormularSchreiben(const Formularwerte& werte);

}  // namespace pym::test
