#include "platform/posix/PosixDateisystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "core/Laufzeitfehler.h"

namespace pym {

namespace {

Laufzeitfehler fehlerBeimOeffnen(int e) {
  switch (e) {
    case ENOENT:
      return Laufzeitfehler::DateiNichtGefunden();
    case EACCES:
    case EPERM:
      return Laufzeitfehler::ZugriffVerweigert();
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      return Laufzeitfehler::PfadNichtGefunden();
    default:
      return Laufzeitfehler::PfadZugriff();
  }
}

class Deskriptor {
 public:
  explicit Deskriptor(int fd) : fd_(fd) {}
  ~Deskriptor() { ::close(fd_); }
  Deskriptor(const Deskriptor&) = delete;
  Deskriptor& operator=(const Deskriptor&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_;
};

// Opens a regular file for reading. Anything else is refused before it is opened: opening a FIFO or
// a device could block or act on the device.
int regulaerOeffnen(const std::string& pfad) {
  struct stat st {};
  if (::stat(pfad.c_str(), &st) != 0) throw fehlerBeimOeffnen(errno);
  if (!S_ISREG(st.st_mode)) throw Laufzeitfehler::PfadZugriff();
  const int fd = ::open(pfad.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) throw fehlerBeimOeffnen(errno);
  return fd;
}

// The size of the open file, checked again to be a regular one, as the name may have changed
// between the check and the opening.
std::uintmax_t regulaereGroesse(int fd) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) throw Laufzeitfehler::GeraeteFehler();
  if (!S_ISREG(st.st_mode)) throw Laufzeitfehler::PfadZugriff();
  return static_cast<std::uintmax_t>(st.st_size);
}

// First CR or LF in [p, ende), or ende.
const char* zeilenende(const char* p, const char* ende) {
  const auto* lf = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(ende - p)));
  const char* bis = lf ? lf : ende;
  const auto* cr = static_cast<const char*>(std::memchr(p, '\r', static_cast<std::size_t>(bis - p)));
  return cr ? cr : bis;
}

// The name of an entry as getdents64 writes it: it ends in a NUL and the record is padded to a
// multiple of eight bytes, so that NUL lies in the record's last eight.
std::string_view name(const dirent64& e) {
  constexpr std::size_t kAnfang = offsetof(dirent64, d_name);
  const char* const satz = reinterpret_cast<const char*>(&e);
  const std::size_t ab = std::max<std::size_t>(kAnfang, e.d_reclen - 8);
  const auto* nul = static_cast<const char*>(std::memchr(satz + ab, 0, e.d_reclen - ab));
  return {e.d_name, static_cast<std::size_t>(nul - e.d_name)};
}

}  // namespace

PosixDateisystem::PosixDateisystem(Uhr uhr) : uhr_(std::move(uhr)) {}

void PosixDateisystem::regulaereDateien(const std::string& ordner, JeDatei je) {
  const int dfd = ::open(ordner.c_str(), O_RDONLY | O_NONBLOCK | O_DIRECTORY | O_CLOEXEC);
  if (dfd < 0) {
    // Not there, not a folder, or a link that leads nowhere: the folder simply holds no files.
    if (errno == ENOENT || errno == ENOTDIR || errno == ELOOP) return;
    throw fehlerBeimOeffnen(errno);
  }
  const Deskriptor verzeichnis(dfd);
  // The entries are read straight into this buffer, as readdir would, without its call and lock
  // per entry; a larger buffer saves only system calls, which cost little beside the entries.
  alignas(8) char puffer[32 * 1024];
  for (;;) {
    const long n = ::syscall(SYS_getdents64, dfd, puffer, sizeof puffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw Laufzeitfehler::GeraeteFehler();
    }
    if (n == 0) break;
    for (long ab = 0; ab < n;) {
      const auto* e = reinterpret_cast<const dirent64*>(puffer + ab);
      ab += e->d_reclen;
      if (e->d_name[0] == '.') continue;
      bool regulaer = e->d_type == DT_REG;
      if (e->d_type == DT_LNK || e->d_type == DT_UNKNOWN) {
        // A link counts only when it leads to a regular file; a dangling link or a loop fails stat.
        struct stat st {};
        regulaer = ::fstatat(dfd, e->d_name, &st, 0) == 0 && S_ISREG(st.st_mode);
      }
      if (regulaer) je(name(*e));
    }
  }
}

std::optional<std::string> PosixDateisystem::zeile(const std::string& pfad, int nummer,
                                                   const Lesegrenze& grenze) {
  const std::size_t maxLaenge = grenze.zeile;
  const auto beginn = uhr_();
  const Deskriptor datei(regulaerOeffnen(pfad));
  const int fd = datei.fd();
  const std::uintmax_t groesse = regulaereGroesse(fd);

  std::string ergebnis;
  int aktuell = 1;         // the line the next byte belongs to
  bool begonnen = false;   // line `aktuell` exists: a byte of it or its end has been read
  bool nachCR = false;     // the last chunk ended on CR, whose LF may open the next one
  constexpr std::size_t kStueck = 64 * 1024;
  auto puffer = std::make_unique<char[]>(kStueck);
  std::size_t gelesen = 0;
  for (;;) {
    // A file without line ends (or a sparse one of many gigabytes) would otherwise be read to its
    // end on every listing of its day, and a slow mount would stall the screen as long. The line
    // must begin within the search; once begun, it is read up to its own bound.
    const bool inDerZeile = aktuell == nummer && begonnen;
    if (gelesen >= grenze.suche && !inDerZeile) {
      if (groesse <= gelesen) break;  // the file ends right here
      throw Laufzeitfehler(57, "Device I/O error: line " + std::to_string(nummer) +
                                   " is not within the first " + std::to_string(grenze.suche) +
                                   " bytes of the file");
    }
    if (uhr_() - beginn > grenze.dauer)
      throw Laufzeitfehler(57, "Device I/O error: line " + std::to_string(nummer) +
                                   " was not found within " + std::to_string(grenze.dauer.count()) +
                                   " ms");
    const ssize_t n = ::read(fd, puffer.get(), inDerZeile ? kStueck : std::min(kStueck, grenze.suche - gelesen));
    if (n < 0) {
      if (errno == EINTR) continue;
      throw Laufzeitfehler::GeraeteFehler();
    }
    if (n == 0) break;
    gelesen += static_cast<std::size_t>(n);
    const char* p = puffer.get();
    const char* const ende = p + n;
    if (nachCR) {
      nachCR = false;
      if (*p == '\n') ++p;
    }
    while (p < ende) {
      begonnen = true;
      const char* e = zeilenende(p, ende);
      if (aktuell == nummer) {
        const std::size_t rest = maxLaenge - ergebnis.size();
        ergebnis.append(p, std::min(rest, static_cast<std::size_t>(e - p)));
        // The rest of an overlong line is never needed, so reading stops here.
        if (ergebnis.size() == maxLaenge || e < ende) return ergebnis;
      }
      if (e == ende) break;
      ++aktuell;
      begonnen = false;
      p = e + 1;
      if (*e == '\r') {
        if (p == ende)
          nachCR = true;
        else if (*p == '\n')
          ++p;
      }
    }
  }
  if (aktuell == nummer && begonnen) return ergebnis;
  return std::nullopt;
}

}  // namespace pym
