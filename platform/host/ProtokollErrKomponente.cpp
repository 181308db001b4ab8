#include "platform/host/ProtokollErrKomponente.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "core/Laufzeitfehler.h"
#include "platform/host/Lesbar.h"

namespace pym {

namespace {

std::string zeitText(std::chrono::system_clock::time_point zeit) {
  using namespace std::chrono;
  const auto sekunde = floor<seconds>(zeit);
  const auto ms = duration_cast<milliseconds>(zeit - sekunde).count();
  const std::time_t t = system_clock::to_time_t(sekunde);
  std::tm lokal{};
  localtime_r(&t, &lokal);
  char datum[32];
  std::strftime(datum, sizeof datum, "%Y-%m-%dT%H:%M:%S", &lokal);
  const long versatz = lokal.tm_gmtoff / 60;
  char aus[64];
  std::snprintf(aus, sizeof aus, "%s.%03d%c%02ld:%02ld", datum, static_cast<int>(ms),
                versatz < 0 ? '-' : '+', std::labs(versatz) / 60, std::labs(versatz) % 60);
  return aus;
}

std::string zahlText(double n) {
  char aus[40];
  if (std::isfinite(n) && n == std::trunc(n) && std::fabs(n) < 1e15)
    std::snprintf(aus, sizeof aus, "%.0f", n);
  else
    std::snprintf(aus, sizeof aus, "%.17g", n);
  return aus;
}

std::string zitiert(const std::string& s) {
  return "\"" + lesbar(s, std::string::npos, true) + "\"";
}

// Appends `text` to the log; on failure says why. Opened without blocking and kept only when it is a
// regular file, so a FIFO or a device named as the log can neither stall the program at its first
// report nor swallow the reports.
bool anhaengen(const std::filesystem::path& datei, const std::string& text, std::string& warum,
               bool& geoeffnet) {
  geoeffnet = false;
  const int fd = ::open(datei.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY,
                        0666);
  if (fd < 0) {
    warum = std::strerror(errno);
    return false;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    warum = "not a regular file";
    ::close(fd);
    return false;
  }
  geoeffnet = true;
  for (std::size_t geschrieben = 0; geschrieben < text.size();) {
    const ssize_t n = ::write(fd, text.data() + geschrieben, text.size() - geschrieben);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      warum = n < 0 ? std::strerror(errno) : "nothing written";
      ::close(fd);
      return false;
    }
    geschrieben += static_cast<std::size_t>(n);
  }
  if (::close(fd) != 0) {
    warum = std::strerror(errno);
    return false;
  }
  return true;
}

}  // namespace

ProtokollErrKomponente::ProtokollErrKomponente(std::filesystem::path logDatei,
                                               bool auchStandardfehler, Uhr uhr)
    : datei_(std::move(logDatei)), auchStandardfehler_(auchStandardfehler), uhr_(std::move(uhr)) {}

std::string ProtokollErrKomponente::zeile(std::chrono::system_clock::time_point zeit, double nummer,
                                          const std::string& beschreibung,
                                          const std::string& quelle, const std::string& prozedur,
                                          bool ersterAufruf) {
  return zeitText(zeit) + " number=" + zahlText(nummer) + " description=" + zitiert(beschreibung) +
         " source=" + zitiert(quelle) + " procedure=" + zitiert(prozedur) +
         " first=" + (ersterAufruf ? "true" : "false");
}

void ProtokollErrKomponente::ErrMessage(double& nummer, std::string& beschreibung,
                                        std::string& quelle, std::string& prozedur,
                                        bool ersterAufruf) {
  const std::string text = zeile(uhr_(), nummer, beschreibung, quelle, prozedur, ersterAufruf) + "\n";
  if (!datei_.empty()) {
    // Opened for each report and closed at once, so every line is on disk even if the program dies
    // right after it, and other programs may append to the same log in between.
    std::string warum;
    bool geoeffnet = false;
    if (!anhaengen(datei_, text, warum, geoeffnet)) {
      // Once, so that an empty log is explained without a line per report.
      if (!gewarnt_) {
        gewarnt_ = true;
        std::fprintf(stderr, "error log '%s' cannot be written (%s); reports go to standard error\n",
                     lesbar(datei_.string()).c_str(), lesbar(warum).c_str());
        std::fflush(stderr);
      }
      if (geoeffnet) throw Laufzeitfehler::GeraeteFehler();
      throw Laufzeitfehler::PfadZugriff();
    }
  }
  if (auchStandardfehler_) {
    std::fputs(text.c_str(), stderr);
    std::fflush(stderr);
  }
}

}  // namespace pym
