/*
 * Resolves picture names by splitting them into components and matching these below the store's
 * folder, touching no file contents.
 */
#include "platform/host/VerzeichnisDateinamen.h"

#include "platform/host/Pfadsuche.h"

namespace pym {

VerzeichnisDateinamen::VerzeichnisDateinamen(std::filesystem::path bildOrdner)
    : ordner_(std::move(bildOrdner)) {}

std::string VerzeichnisDateinamen::aufloesen(const std::string& name) {
  return findeOhneGrossKlein(ordner_, pfadKomponenten(name)).string();
}

}  // namespace pym
