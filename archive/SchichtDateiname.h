#pragma once
// The name of a shift file: "H" + machine name + appendix + DDMMYY + "_" + NN + ".CSV". The machine
// name and the appendix stand only for themselves, so no value of them can widen the match or
// reach into another folder; letters compare without regard to ASCII case, as on the panel's disk.
#include <optional>
#include <string>

namespace pym {

struct SchichtSchluessel {
  std::string Datum;   // YYMMDD
  std::string Nummer;  // NN: any two characters
};

// The key of a shift file's name, or none when the name is not one of this machine's shift files.
std::optional<SchichtSchluessel> SchichtDateiname(const std::string& name,
                                                  const std::string& MaschinenBezeichnung,
                                                  const std::string& ArchivAppendix);

}  // namespace pym
