#include "archive/MonatTabelle.h"

#include "archive/TagesSchluessel.h"
#include "core/Prozedur.h"

namespace pym {

void MonatTabelle::MonatErfassen(Meldeweg& weg, const Datum& heute, const SchichtTabelle& schichten) {
  Prozedur p(weg, "MonatErfassen");
  // The month of page k and its year in two digits; January 2000 when the date is no month.
  struct MonatJahr {
    Int16 m;
    Int16 y;
  };
  MonatJahr monat = p.wert(MonatJahr{1, 0}, [&] {
    if (heute.monat < 1 || heute.monat > 12) throw Laufzeitfehler::UngueltigerAufruf();
    // A clock before 2000 shows the year 2000; all years are kept as two digits from here on.
    return MonatJahr{heute.monat, heute.jahr >= 2000 ? Int16(heute.jahr - 2000) : Int16(0)};
  });
  for (int k = 0; k < 6; ++k) {
    const Int16 m = monat.m, y = monat.y;
    p([&] {
      MonatInfo& e = Monate[k];
      const Int16 T = AnzahlTageDesMonats(weg, m, y);
      const Int16 V = AnzahlTageDesMonats(weg, m - 1, y);
      const Int16 w = Wochentag(2000 + y.wert(), m.wert(), 1);
      e.Tage = T;
      e.Anzahl = 0;
      e.Monat = m;
      e.Jahr = Int16(2000) + y;
      for (Int16& t : e.Tag) t = 0;
      for (Int16& s : e.Status) s = TagesStatus::Nachbarmonat;
      for (Int16 t = 1; t <= w - 1; ++t) {
        ++e.Anzahl;
        e.Tag[e.Anzahl - 1] = V - w + 1 + e.Anzahl;
        e.Status[e.Anzahl - 1] = TagesStatus::Nachbarmonat;
      }
      for (Int16 t = 1; t <= T; ++t) {
        ++e.Anzahl;
        e.Tag[e.Anzahl - 1] = t;
        e.Status[e.Anzahl - 1] = FindeEineSchicht(weg, schichten, t, m, y) ? TagesStatus::MitSchicht
                                                                      : TagesStatus::OhneSchicht;
      }
      // Five weeks when they suffice, otherwise six.
      const Int16 ziel = e.Anzahl < 35 ? 35 : (e.Anzahl > 35 && e.Anzahl < 42 ? 42 : e.Anzahl);
      Int16 d = 0;
      while (e.Anzahl < ziel) {
        ++d;
        ++e.Anzahl;
        e.Tag[e.Anzahl - 1] = d;
        e.Status[e.Anzahl - 1] = TagesStatus::Nachbarmonat;
      }
    });
    monat = p.wert(monat, [&] { return m > 1 ? MonatJahr{m - 1, y} : MonatJahr{12, y - 1}; });
  }
}

bool MonatTabelle::FindeEineSchicht(Meldeweg& weg, const SchichtTabelle& schichten, Int16 Tag, Int16 Monat,
                                    Int16 Jahr) {
  Prozedur p(weg, "FindeEineSchicht");
  return p.wert(false, [&] {
    const auto tag = schichten.TagesBereich(TagesSchluessel(Jahr, Monat, Tag));
    return tag.erster < tag.ende;
  });
}

Int16 MonatTabelle::AnzahlTageDesMonats(Meldeweg& weg, Int16 Monat, Int16 Jahr) {
  Prozedur p(weg, "AnzahlTageDesMonats");
  return p.wert(Int16(0), [&] {
    Int16 m = Monat;
    Int16 y = Jahr;
    // One step only: anything below 1 is December of the year before, anything above 12 January.
    if (m < 1) {
      m = 12;
      y -= 1;
    }
    if (m > 12) {
      m = 1;
      y += 1;
    }
    if (m == 4 || m == 6 || m == 9 || m == 11) return Int16(30);
    // The two-digit year: 2000 and every fourth year after it are leap years.
    if (m == 2) return Int16(y.wert() % 4 == 0 ? 29 : 28);
    return Int16(31);
  });
}

}  // namespace pym
