#pragma once
// The panel window's own words beside the control, for the widget window and the Qt Quick column
// alike: from the text store ("@ShiftSelectPanel.1".."5") in the display language, English where
// the store has none.
#include <QString>
#include <optional>

namespace pym {
class TextSpeicher;
}

namespace pym::panel {

enum class Panelwort { Sprache = 1, Ergebnis, Oeffnen, NochKeines, Titel };

QString PanelText(const TextSpeicher& texte, Panelwort wort);

// The result line: the last Ergebnis in quotes (so that "" shows), or the placeholder before the
// first one.
QString ErgebnisZeile(const TextSpeicher& texte, const std::optional<QString>& ergebnis);

}  // namespace pym::panel
