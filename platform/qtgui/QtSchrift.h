#pragma once
// The font family the control's texts ask for. Where the configured family is not installed, the
// family the toolkit's matching gives for it instead, looked up once per name: asked for a family
// that is not there, the toolkit would search its fallbacks again for every new size.
#include <QString>

namespace pym {

// The family of the panel's texts.
inline constexpr const char* kPanelSchrift = "Lucida Sans Unicode";

// `familie` when it is installed, otherwise the installed family that stands in for it.
QString vorhandeneSchrift(const QString& familie);

}  // namespace pym
