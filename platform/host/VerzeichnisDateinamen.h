#pragma once
// The host's file-name service over the picture store: "Standard\Left_1280.gif" is a name relative
// to the store's folder, found there whatever the letter case of its components.
#include <filesystem>

#include "platform/Host.h"

namespace pym {

class VerzeichnisDateinamen : public Dateinamen {
 public:
  explicit VerzeichnisDateinamen(std::filesystem::path bildOrdner);
  // Always a name inside the store: leading separators and ".." cannot leave it. A name that does
  // not exist comes back spelled as given, for the loader to fail on and the message to show.
  std::string aufloesen(const std::string& name) override;

 private:
  std::filesystem::path ordner_;
};

}  // namespace pym
