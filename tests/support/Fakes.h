/*
 * Answers the control from public maps and strings that a test fills beforehand, and keeps
 * messages, requested file names and error reports in vectors the test reads afterwards. Error
 * reports go to a vector owned outside the component, so they remain once the component is
 * destroyed.
 */
#pragma once
// In-memory stand-ins for what the host provides, recording what the control did with them.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Host.h"

namespace pym::test {

class SpeicherVariablen : public Variablen {
 public:
  std::map<std::string, std::string> werte;
  std::string lesen(const std::string& name) override;
};

class SpeicherDateinamen : public Dateinamen {
 public:
  std::string wurzel;  // prefix for relative names; backslashes become slashes
  std::vector<std::string> gefragt;
  std::string aufloesen(const std::string& name) override;
};

class SpeicherTexte : public TextSpeicher {
 public:
  // texte[sprache][schluessel]
  std::map<std::string, std::map<std::string, std::string>> texte;
  // Writing this directly changes the language without calling the listeners; setSprache does
  // both.
  std::string aktuell = "en";
  bool rtl = false;
  std::string text(const std::string& schluessel) const override;
  std::string sprache() const override { return aktuell; }
  void setSprache(const std::string& code) override;
  bool rechtsNachLinks() const override { return rtl; }
  std::shared_ptr<void> beiSprachwechsel(std::function<void()> hoerer) override;

 private:
  // Held by shared_ptr so that a token can refer to it weakly and notice when the store is gone.
  std::shared_ptr<std::vector<std::pair<int, std::function<void()>>>> hoerer_ =
      std::make_shared<std::vector<std::pair<int, std::function<void()>>>>();
  // Only counts up, so dropping a token removes no listener but its own.
  int naechste_ = 0;
};

class AufzeichnendeMeldung : public Meldung {
 public:
  std::vector<std::string> texte;
  void zeigen(const std::string& text) override { texte.push_back(text); }
};

struct Bericht {
  double nummer;
  std::string beschreibung, quelle, prozedur;
  bool erster;
};

class AufzeichnendeErrKomponente : public FehlerKomponente {
 public:
  // The log must outlive the component, which keeps only a reference to it.
  explicit AufzeichnendeErrKomponente(std::vector<Bericht>& log) : log_(log) {}
  void ErrMessage(double& nummer, std::string& beschreibung, std::string& quelle,
                  std::string& prozedur, bool ersterAufruf) override {
    log_.push_back({nummer, beschreibung, quelle, prozedur, ersterAufruf});
  }

 private:
  std::vector<Bericht>& log_;
};

}  // namespace pym::test
