#pragma once
// The machine's error-message component as the panel program provides it: each report becomes one
// line appended to the error log, and optionally the same line on standard error (headless runs).
// A log that would grow past 1 MiB is moved to "<log>.1", replacing the one before, and begun
// afresh.
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/Host.h"

namespace pym {

class ProtokollErrKomponente : public FehlerKomponente {
 public:
  using Uhr = std::function<std::chrono::system_clock::time_point()>;

  // An empty `logDatei` writes no file.
  explicit ProtokollErrKomponente(std::filesystem::path logDatei, bool auchStandardfehler = false,
                                  Uhr uhr = [] { return std::chrono::system_clock::now(); });

  // A log that cannot be written (or that is not a regular file) raises a run-time failure, so that
  // the caller can put the report somewhere else rather than lose it; the first such failure also
  // writes one line to standard error that says why.
  void ErrMessage(double& nummer, std::string& beschreibung, std::string& quelle,
                  std::string& prozedur, bool ersterAufruf) override;

  // One log line without its line end: local time in ISO 8601 with milliseconds and UTC offset,
  // then number, description, source, procedure and first-call flag. Texts are quoted; quotes,
  // backslashes, control characters and bytes that are not UTF-8 are escaped, so a report can
  // neither break the one-line-per-report form nor act on a terminal.
  static std::string zeile(std::chrono::system_clock::time_point zeit, double nummer,
                           const std::string& beschreibung, const std::string& quelle,
                           const std::string& prozedur, bool ersterAufruf);

 private:
  std::filesystem::path datei_;
  bool auchStandardfehler_;
  Uhr uhr_;
  bool gewarnt_ = false;
};

}  // namespace pym
