#pragma once
// The name of a shift file: "H" + machine name + appendix + DDMMYY + "_" + NN + ".CSV". The machine
// name and the appendix stand only for themselves, so no value of them can widen the match or
// reach into another folder; letters compare without regard to ASCII case, as on the panel's disk.
#include <cstdint>
#include <string>
#include <string_view>

namespace pym {

struct SchichtSchluessel {
  std::string Datum;   // YYMMDD
  std::string Nummer;  // NN: any two characters
};

// The pattern of one machine's shift files, made once per scan so that every name of a listing is
// checked in place, without building any string.
class SchichtDateiname {
 public:
  SchichtDateiname(const std::string& MaschinenBezeichnung, const std::string& ArchivAppendix);

  enum class Art {
    Fremd,              // not one of this machine's shift files
    UnmoeglichesDatum,  // of the pattern, but DDMMYY is no day of the calendar
    Schicht,
  };
  struct Befund {
    Art art = Art::Fremd;
    std::uint32_t datum = 0;   // YYMMDD as a number, which orders as the string does
    std::uint32_t nummer = 0;  // NN's two character codes, high one first, ordering as the string does
  };
  Befund pruefen(std::string_view name) const;

  // Datum and Nummer of a name that pruefen found to be a shift.
  SchichtSchluessel schluessel(std::string_view name) const;

 private:
  // The name's fixed bytes, one per position: a byte of the name matches when, with the bits of
  // `maske_` set, it equals `muster_`. A letter's mask is its case bit (0x20), so either case of it
  // matches; a field's is 0xFF, so any byte passes (the fields are checked apart); others are 0.
  // "H" + machine name + appendix comes first, then DDMMYY, "_", NN and ".csv".
  std::string muster_, maske_;
};

}  // namespace pym
