#include <cstdio>
#include <iostream>

#include "global/MGlobal.h"
#include "core/Prozedur.h"
#include "global/Umgebung.h"

namespace pym {

namespace {

// Reports carry outside text such as file names: control characters are escaped so that each
// report stays one line and cannot act on the terminal.
std::string lesbar(const std::string& s) {
  std::string aus;
  for (char c : s) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x20 || b == 0x7F) {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02X", b);
      aus += hex;
    } else {
      aus += c;
    }
  }
  return aus;
}

void aufStandardfehler(double nummer, const std::string& beschreibung, const std::string& quelle,
                       const std::string& prozedur) {
  std::fprintf(stderr, "error %.0f \"%s\" %s %s\n", nummer, lesbar(beschreibung).c_str(),
               lesbar(quelle).c_str(), lesbar(prozedur).c_str());
}

}  // namespace

void ErrMessage(Umgebung& u, double nummer, const std::string& beschreibung,
                const std::string& quelle, const std::string& prozedur) {
  auto& g = u.global;
  bool erster = false;
  if (g.ErrAnzahl == 0) {
    erster = true;
    try {
      g.ErrKomponente = u.dienste.errKomponente ? u.dienste.errKomponente() : nullptr;
    } catch (...) {
      g.ErrKomponente.reset();
    }
  }
  // Without a component the report must not vanish: it goes to standard error instead.
  bool zugestellt = false;
  if (g.ErrKomponente) {
    double n = nummer;
    std::string b = beschreibung, q = quelle, p = prozedur;
    try {
      g.ErrKomponente->ErrMessage(n, b, q, p, erster);
      zugestellt = true;
    } catch (...) {
    }
  }
  if (!zugestellt) aufStandardfehler(nummer, beschreibung, quelle, prozedur);
  // The count stops at its 16-bit maximum instead of overflowing inside the error path itself.
  if (g.ErrAnzahl < 32767) g.ErrAnzahl += 1;
}

void Umgebung::melde(const Laufzeitfehler& f, const std::string& prozedur) {
  ErrMessage(*this, f.nummer(), f.beschreibung(), f.quelle(), prozedur);
}

}  // namespace pym
