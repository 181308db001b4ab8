#pragma once
// The files the panel program writes (the error log, the pictures a script or the headless demo
// saves) are checked before the control exists: none may lie in or under an archive folder the
// control reads, none may be anything but a regular file.
#include <QImage>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/Konfiguration.h"
#include "app/Skript.h"

namespace pym::panel {

// The folders the control reads, mapped as its scan maps them: the eight numbered shift folders and
// ArchivDir, as the configuration gives it and as every `set ArchivDir` of the script may.
std::vector<std::filesystem::path> Archivordner(const Konfiguration& k, const Skript& skript);

// The first file the program would write that it may not, as one line naming the rule; none when
// all may be written. `weitere` are written besides the error log and the script's pictures.
std::optional<std::string> SchreibzielePruefen(const Konfiguration& k, const Skript& skript,
                                               const std::vector<std::filesystem::path>& weitere);

// Saves `bild` as PNG into `ziel`, which is opened without blocking and only as a regular file.
bool BildSchreiben(const QImage& bild, const std::filesystem::path& ziel, std::string& warum);

}  // namespace pym::panel
