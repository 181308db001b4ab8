#pragma once
// Loads a picture file with Qt's image readers (.bmp built in, .gif through the gif plugin). The
// format is taken from the content, so a picture with a misleading extension still loads.
#include <QString>
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/Bild.h"

namespace pym {

class QtBildLader : public BildLader {
 public:
  // A missing file raises 53 "File not found"; a file that is not a readable picture 481. A file
  // whose bytes are those it had when it was last loaded gives the same picture while something
  // still shows it, without decoding it again.
  BildPtr laden(const std::string& pfad) override;

 private:
  // A file's bytes, told apart by their number and a checksum over them.
  struct Inhalt {
    qint64 groesse;
    std::size_t pruefsumme;
    bool operator==(const Inhalt&) const = default;
  };
  static std::optional<Inhalt> inhaltVon(const QString& name);
  struct Geladen {
    Inhalt inhalt;
    std::weak_ptr<const Bild> bild;
  };
  std::map<std::string, Geladen> geladen_;
};

}  // namespace pym
