#pragma once
// The background of a month page: plain light grey with the empty, raised day-key faces of the grid.
#include <QImage>

#include "platform/bilder/Masse.h"

namespace pym::bilder {

QImage seitenbild(const Skala& s);

}  // namespace pym::bilder
