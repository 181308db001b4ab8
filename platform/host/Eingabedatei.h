#pragma once
// Reading a file the operator names (configuration, script, texts): only a regular file is read, and
// only up to a size limit, so a folder, a device such as /dev/zero or a FIFO gives a clear message
// instead of an empty input, an exhausted memory or a program that waits forever.
#include <cstddef>
#include <filesystem>
#include <istream>
#include <string>
#include <variant>

namespace pym {

inline constexpr std::size_t kGroessteEingabe = 4 * 1024 * 1024;

// The content, or the message why it was not read (naming the file and, if too large, the limit).
struct Eingabe {
  std::string inhalt;
  std::string fehler;  // empty when read
};

Eingabe eingabedateiLesen(const std::filesystem::path& datei, std::size_t hoechstens = kGroessteEingabe);

// The same limit for a stream such as standard input; `name` names it in the message.
Eingabe eingabeLesen(std::istream& ein, const std::string& name, std::size_t hoechstens = kGroessteEingabe);

}  // namespace pym
