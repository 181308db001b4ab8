#include "platform/host/ProtokollErrKomponente.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "core/Laufzeitfehler.h"
#include "platform/host/Lesbar.h"
#include "platform/host/Schreibziel.h"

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

// A log that would pass this size with the next report is moved to "<log>.1" (replacing the one
// before) and begun afresh, so a panel that runs for weeks keeps at most twice this on disk.
constexpr off_t kMaxLog = 1024 * 1024;

// Appends `text` to the log; on failure says why. Opened without blocking and kept only when it is a
// regular file, so a FIFO or a device named as the log can neither stall the program at its first
// report nor swallow the reports.
bool anhaengen(const std::filesystem::path& datei, const std::string& text, std::string& warum,
               bool& geoeffnet) {
  geoeffnet = false;
  int fd = SchreibdateiOeffnen(datei, true, warum);
  if (fd < 0) return false;
  struct stat st {};
  if (::fstat(fd, &st) == 0 && st.st_size > 0 &&
      st.st_size + static_cast<off_t>(text.size()) > kMaxLog) {
    ::close(fd);
    std::filesystem::path alt = datei;
    alt += ".1";
    std::error_code f;
    std::filesystem::rename(datei, alt, f);
    if (f) {
      warum = "cannot move it to " + lesbar(alt.string()) + ": " + f.message();
      return false;
    }
    fd = SchreibdateiOeffnen(datei, true, warum);
    if (fd < 0) return false;
  }
  geoeffnet = true;
  return SchreibenUndSchliessen(fd, text, warum);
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
