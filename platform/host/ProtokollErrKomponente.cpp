#include "platform/host/ProtokollErrKomponente.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <fstream>

#include "core/Laufzeitfehler.h"
#include "platform/host/Utf8.h"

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
  std::string aus = "\"";
  char hex[8];
  for (std::size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    const std::size_t n = utf8Folge(s, i);
    if (n == 0) {
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      aus += hex;
      ++i;
      continue;
    }
    if (n == 2 && c == 0xC2 && static_cast<unsigned char>(s[i + 1]) < 0xA0) {
      // U+0080..U+009F: the C1 controls, which terminals act on like the C0 ones.
      std::snprintf(hex, sizeof hex, "\\u%04X", static_cast<unsigned char>(s[i + 1]));
      aus += hex;
    } else if (c == '"' || c == '\\') {
      aus += '\\';
      aus += static_cast<char>(c);
    } else if (c == '\n') {
      aus += "\\n";
    } else if (c == '\r') {
      aus += "\\r";
    } else if (c == '\t') {
      aus += "\\t";
    } else if (c < 0x20 || c == 0x7F) {
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      aus += hex;
    } else {
      aus.append(s, i, n);
    }
    i += n;
  }
  return aus + "\"";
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
    std::ofstream log(datei_, std::ios::app | std::ios::binary);
    if (!log) throw Laufzeitfehler::PfadZugriff();
    log << text;
    log.flush();
    if (!log) throw Laufzeitfehler::GeraeteFehler();
  }
  if (auchStandardfehler_) {
    std::fputs(text.c_str(), stderr);
    std::fflush(stderr);
  }
}

}  // namespace pym
