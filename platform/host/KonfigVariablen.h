#pragma once
// The host's process variables as the panel program keeps them: a plain map filled from its
// configuration. Only the two variables the control reads come from there.
#include <map>
#include <string>

#include "platform/Host.h"
#include "platform/host/Ini.h"

namespace pym {

class KonfigVariablen : public Variablen {
 public:
  void setzen(const std::string& name, std::string wert);
  // A variable that was never set raises a run-time failure, as reading an unknown host variable
  // does; the caller's error convention reports it and keeps its old value.
  std::string lesen(const std::string& name) override;

  // [host] aufloesung → "parameter<.aufloesung>", [host] arabisch → "Ch-1.param_client<.arabisch>";
  // a key that is absent leaves its variable unset.
  static KonfigVariablen ausKonfiguration(const Ini& ini);

 private:
  std::map<std::string, std::string> werte_;
};

}  // namespace pym
