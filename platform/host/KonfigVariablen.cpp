/*
 * Stores the host variables under their full names in a map; ausKonfiguration sets just those
 * whose key the configuration holds, and lesen throws for a name not in the map instead of
 * inserting an empty value.
 */
#include "platform/host/KonfigVariablen.h"

#include "core/Laufzeitfehler.h"

namespace pym {

void KonfigVariablen::setzen(const std::string& name, std::string wert) {
  werte_[name] = std::move(wert);
}

std::string KonfigVariablen::lesen(const std::string& name) {
  const auto it = werte_.find(name);
  if (it == werte_.end()) throw Laufzeitfehler::UngueltigerAufruf();
  return it->second;
}

KonfigVariablen KonfigVariablen::ausKonfiguration(const Ini& ini) {
  KonfigVariablen v;
  if (auto w = ini.wert("host", "aufloesung")) v.setzen("parameter<.aufloesung>", *w);
  if (auto w = ini.wert("host", "arabisch")) v.setzen("Ch-1.param_client<.arabisch>", *w);
  return v;
}

}  // namespace pym
