/*
 * Decides whether a path may be written, opens it and writes to it. SchreibenVerwehrt judges the
 * path and creates nothing; SchreibdateiOeffnen checks the file type on the open descriptor but
 * knows no archive folders, so the archive check belongs before it. The descriptor it returns is
 * the caller's until SchreibenUndSchliessen takes it, which closes it on success and failure
 * alike.
 */
#include "platform/host/Schreibziel.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "global/GrossKlein.h"
#include "platform/host/Lesbar.h"

namespace pym {

namespace fs = std::filesystem;

namespace {

// The path with links resolved as far as it exists, so a link can lead neither in nor out unseen.
fs::path aufgeloest(const fs::path& p) {
  std::error_code f;
  fs::path a = fs::weakly_canonical(fs::absolute(p, f), f);
  return f ? fs::absolute(p).lexically_normal() : a;
}

// Compares whole components, not characters, so "/a/Archiv2" does not count as under "/a/Archiv",
// while "/a/archiv/x" and the folder itself do.
bool inOderUnter(const fs::path& ziel, const fs::path& ordner) {
  auto z = ziel.begin();
  for (auto o = ordner.begin(); o != ordner.end(); ++o, ++z) {
    if (o->empty()) continue;  // the trailing separator of a folder
    if (z == ziel.end() || !gleichOhneGrossKlein(z->string(), o->string())) return false;
  }
  return true;
}

}  // namespace

std::optional<std::string> SchreibenVerwehrt(const fs::path& ziel,
                                             const std::vector<fs::path>& archivOrdner) {
  const fs::path z = aufgeloest(ziel);
  for (const fs::path& o : archivOrdner)
    if (inOderUnter(z, aufgeloest(o)))
      return "'" + lesbar(ziel.string()) + "' lies in or under the archive folder '" +
             lesbar(o.string()) + "': nothing the program writes may lie there";
  struct stat st {};
  if (::stat(ziel.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
    return "'" + lesbar(ziel.string()) + "' is not a regular file (a folder, FIFO, device or socket)";
  return std::nullopt;
}

int SchreibdateiOeffnen(const fs::path& ziel, bool anhaengen, std::string& warum) {
  // With O_NONBLOCK, opening a FIFO that has no reader fails at once instead of waiting for one.
  const int fd = ::open(ziel.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY |
                                          (anhaengen ? O_APPEND : 0),
                        0666);
  if (fd < 0) {
    warum = std::strerror(errno);
    return -1;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    warum = "not a regular file";
    ::close(fd);
    return -1;
  }
  // Emptied only now, once it is known to be a regular file.
  if (!anhaengen && ::ftruncate(fd, 0) != 0) {
    warum = std::strerror(errno);
    ::close(fd);
    return -1;
  }
  return fd;
}

bool SchreibenUndSchliessen(int fd, std::string_view text, std::string& warum) {
  for (std::size_t geschrieben = 0; geschrieben < text.size();) {
    // write may take only part of the text, so each round continues after the bytes already
    // written; an interrupted call is simply repeated.
    const ssize_t n = ::write(fd, text.data() + geschrieben, text.size() - geschrieben);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      warum = n < 0 ? std::strerror(errno) : "nothing written";
      ::close(fd);
      return false;
    }
    geschrieben += static_cast<std::size_t>(n);
  }
  // Some file systems report a failed write only at close, so its result counts too.
  if (::close(fd) != 0) {
    warum = std::strerror(errno);
    return false;
  }
  return true;
}

}  // namespace pym
