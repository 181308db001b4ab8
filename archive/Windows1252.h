#pragma once
// Shift files are written by the machine's other software in the panel's 8-bit code page,
// Windows-1252; the control's texts are UTF-8.
#include <string>

namespace pym {

std::string Windows1252NachUtf8(const std::string& text);

}  // namespace pym
