#pragma once
// What only the host provides: process variables, the file-name service, the text store with its
// language-change notifier, the error-message component and a modal message box.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pym {

// Reads a host process variable; a variable that cannot be read raises a run-time failure.
// Values come as text, as the host's variants print them.
class Variablen {
 public:
  virtual ~Variablen() = default;
  virtual std::string lesen(const std::string& name) = 0;
};

// Turns a file name of the host ("Standard\Left_1280.gif") into the name to load it from.
class Dateinamen {
 public:
  virtual ~Dateinamen() = default;
  virtual std::string aufloesen(const std::string& name) = 0;
};

// Texts per language by key ("@ShiftData.21"); a missing key gives "". Listeners hear each change
// of the display language.
class TextSpeicher {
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
class FehlerKomponente {
 public:
  virtual ~FehlerKomponente() = default;
  virtual void ErrMessage(double& nummer, std::string& beschreibung, std::string& quelle,
                          std::string& prozedur, bool ersterAufruf) = 0;
};

class Meldung {
 public:
  virtual ~Meldung() = default;
  virtual void zeigen(const std::string& text) = 0;  // modal, with an OK button
};

}  // namespace pym
