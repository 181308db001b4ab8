/*
 * Reads a whole input into memory, from a path or an open stream, and returns either the content
 * or a message. The limit is checked against the bytes really read, before each block is appended,
 * so it holds even for a file that grows meanwhile.
 */
#include "platform/host/Eingabedatei.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/host/Lesbar.h"

namespace pym {

namespace {

std::string zuGross(const std::string& name, std::size_t hoechstens) {
  // Whole MiB, rounded down: 4194304 bytes gives 4, and a limit under 1 MiB would show as 0.
  return name + " is larger than " + std::to_string(hoechstens / (1024 * 1024)) +
         " MiB, the most an input file may be";
}

}  // namespace

Eingabe eingabedateiLesen(const std::filesystem::path& datei, std::size_t hoechstens) {
  const std::string name = "'" + lesbar(datei.string()) + "'";
  // Not blocking, so that opening a FIFO without a writer returns at once; the type is checked on the
  // open file itself, so nothing can swap it in between.
  const int fd = ::open(datei.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return {{}, "cannot open " + name + ": " + std::strerror(errno)};
  struct stat st {};
  Eingabe e;
  if (::fstat(fd, &st) != 0) {
    e.fehler = "cannot read " + name + ": " + std::strerror(errno);
  } else if (S_ISDIR(st.st_mode)) {
    e.fehler = name + " is a folder, not a file";
  } else if (!S_ISREG(st.st_mode)) {
    e.fehler = name + " is not a regular file (a device, FIFO or socket)";
  } else {
    char puffer[65536];
    for (;;) {
      const ssize_t n = ::read(fd, puffer, sizeof puffer);
      // A signal may interrupt the read before any data arrives; that is no failure, so it is
      // tried again.
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        e.fehler = "cannot read " + name + ": " + std::strerror(errno);
        break;
      }
      if (n == 0) break;
      // An input of exactly `hoechstens` bytes still passes.
      if (e.inhalt.size() + static_cast<std::size_t>(n) > hoechstens) {
        e.fehler = zuGross(name, hoechstens);
        break;
      }
      e.inhalt.append(puffer, static_cast<std::size_t>(n));
    }
  }
  ::close(fd);
  // Drops the blocks read before an error, so no caller takes a partial text for the whole.
  if (!e.fehler.empty()) e.inhalt.clear();
  return e;
}

Eingabe eingabeLesen(std::istream& ein, const std::string& name, std::size_t hoechstens) {
  Eingabe e;
  char puffer[65536];
  // The last, short block makes read() fail although gcount() still reports its bytes; without the
  // second test the tail would be lost.
  while (ein.read(puffer, sizeof puffer) || ein.gcount() > 0) {
    if (e.inhalt.size() + static_cast<std::size_t>(ein.gcount()) > hoechstens)
      return {{}, zuGross(name, hoechstens)};
    e.inhalt.append(puffer, static_cast<std::size_t>(ein.gcount()));
  }
  if (ein.bad()) return {{}, "cannot read " + name};
  return e;
}

}  // namespace pym
