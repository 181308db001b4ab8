#pragma once
// The page view on the control's child objects: the pages' keys drawn by ZeichneTaste, the day list
// on ZeitInd, the date caption on DatumInd, the OK key.
#include "calendar/Oberflaeche.h"
#include "calendar/Seitenansicht.h"

namespace pym {

class Kalender;

class OberflaechenAnsicht final : public Seitenansicht {
 public:
  OberflaechenAnsicht(Oberflaeche& o, const Kalender& k) : o_(o), k_(k) {}

  void TasteZeichnen(const Tastenzeichnung& z) override;
  void Datum(const std::string& text) override;
  void EintragText(Int16 eintrag, const std::string& zeit) override;
  void EintragMarkiert(Int16 eintrag, bool markiert) override;
  void EintragSichtbar(Int16 eintrag, bool sichtbar) override;
  void OK(bool an) override;

 private:
  Oberflaeche& o_;
  const Kalender& k_;
};

}  // namespace pym
