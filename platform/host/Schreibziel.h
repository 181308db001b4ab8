#pragma once
// What the panel program writes (the error log, pictures) goes only into regular files outside
// every archive folder: a report appended to a shift file, or a picture written over one, would
// change the archive the control only reads; a FIFO or a device would stall or swallow the write.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pym {

// Why `ziel` may not be written, or none: it lies in or under one of `archivOrdner` (compared after
// resolving links, and without regard to ASCII case, as on the panel's disk), or it exists and is
// not a regular file.
std::optional<std::string> SchreibenVerwehrt(const std::filesystem::path& ziel,
                                             const std::vector<std::filesystem::path>& archivOrdner);

// Opens `ziel` for writing without blocking, creating it, then appending or emptied; kept only
// when it is a regular file. -1, with why in `warum`, when it cannot be opened or is no regular file.
int SchreibdateiOeffnen(const std::filesystem::path& ziel, bool anhaengen, std::string& warum);

// Writes all of `text` to `fd` and closes it; false, with why in `warum`, when that fails.
bool SchreibenUndSchliessen(int fd, std::string_view text, std::string& warum);

}  // namespace pym
