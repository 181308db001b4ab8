#pragma once
// The background of the whole control: a calm steel-grey plate with a sunken frame around the
// calendar window, wells for the date caption and the shift list, and a bezel around OK and Esc.
#include <QImage>

#include "platform/bilder/Masse.h"

namespace pym::bilder {

QImage steuerelementbild(const Skala& s);

}  // namespace pym::bilder
