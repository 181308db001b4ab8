#pragma once
// What a host may provide to the control: its process variables, its file names, its text store
// with the language-change notifier, its error-message component and the mapping of its drive
// letters. Install them once, before the first control is created; whatever is left empty comes
// with the package: panel width 1280 left to right, the installed pictures, the installed English
// texts, reports on standard error, backslashes read as slashes.
#include <ShiftSelect/ShiftSelectExport.h>

#include <functional>
#include <memory>
#include <string>

namespace pym {

// Reads a host process variable; a variable that cannot be read raises a run-time failure (throw
// any exception). Values come as text, as the host's variants print them. The control reads
// "parameter<.aufloesung>" (panel width: 800, 1024 or 1280) and "Ch-1.param_client<.arabisch>"
// (right to left: "True"/"False", "1"/"0", "-1").
class SHIFTSELECT_EXPORT Variablen {
 public:
  virtual ~Variablen() = default;
  virtual std::string lesen(const std::string& name) = 0;
};

// Turns a file name of the host ("Standard\Left_1280.gif") into the name to load it from.
class SHIFTSELECT_EXPORT Dateinamen {
 public:
  virtual ~Dateinamen() = default;
  virtual std::string aufloesen(const std::string& name) = 0;
};

// Texts per language by key ("@ShiftData.21"); a missing key gives "". Listeners hear each change
// of the display language.
class SHIFTSELECT_EXPORT TextSpeicher {
 public:
  virtual ~TextSpeicher() = default;
  virtual std::string text(const std::string& schluessel) const = 0;
  virtual std::string sprache() const = 0;
  virtual void setSprache(const std::string& code) = 0;
  virtual bool rechtsNachLinks() const = 0;
  // Returns a handle; the listener stays registered while the handle lives.
  virtual std::shared_ptr<void> beiSprachwechsel(std::function<void()> hoerer) = 0;
};

// The machine's error-message component, called by name "ErrMessage" with these five arguments.
class SHIFTSELECT_EXPORT FehlerKomponente {
 public:
  virtual ~FehlerKomponente() = default;
  virtual void ErrMessage(double& nummer, std::string& beschreibung, std::string& quelle,
                          std::string& prozedur, bool ersterAufruf) = 0;
};

struct Hostdienste {
  Variablen* variablen = nullptr;
  Dateinamen* dateinamen = nullptr;
  TextSpeicher* texte = nullptr;
  // Creates the component on the first report; may fail (return null or throw).
  std::function<std::unique_ptr<FehlerKomponente>()> errKomponente;
  // Maps a Windows-style path ("C:\ZelvoPYM\Shift.1\", ArchivDir) onto this file system.
  std::function<std::string(const std::string&)> pfadAbbilden;
};

// The objects stay the host's and must outlive every control.
SHIFTSELECT_EXPORT void HostdiensteEinrichten(const Hostdienste& dienste);

}  // namespace pym
