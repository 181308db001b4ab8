#include "app/Skriptlauf.h"

#include <QCoreApplication>
#include <QPixmap>
#include <QWindow>
#include <cmath>

#include "app/Gastgeber.h"
#include "app/Schreibziele.h"
#include "app/Sitzung.h"
#include "app/Zeigerereignis.h"
#include "app/Zustand.h"
#include "calendar/Kalender.h"
#include "global/Umgebung.h"
#include "platform/virtuell/VirtuelleZeit.h"
#include "shell/Steuerelement.h"

namespace pym::panel {

namespace {

constexpr std::uint32_t kSettleGrenzeMs = 10'000;

// A failed command: its message, reported with the line.
struct Abbruch {
  std::string meldung;
};

class Lauf {
 public:
  Lauf(Sitzung& s, Gastgeber& g, std::ostream& aus, std::ostream& fehler)
      : s_(s), gastgeber_(g), zeit_(*g.virtuelleZeit()), aus_(aus), fehler_(fehler) {}

  void ausfuehren(const Befehl& b) {
    using A = Befehlsart;
    // A script reads and reaches every page: those a Start left for later are built first.
    if (Steuerelement* s = s_.kern()) s->SeitenVollenden();
    switch (b.art) {
      case A::Set: return setzen(b);
      case A::Press: return zeiger(QEvent::MouseButtonPress, punkt(b.a, b.b));
      case A::Move: return zeiger(QEvent::MouseMove, punkt(b.a, b.b));
      case A::Release: return zeiger(QEvent::MouseButtonRelease, punkt(b.a, b.b));
      case A::Tap: return tippen(punkt(b.a, b.b));
      case A::Wait:
        zeit_.vergehen(static_cast<std::uint32_t>(b.a));
        return;
      case A::Settle: return beruhigen();
      case A::ClickOk: return klicken(*o().TasteOK, "OK");
      case A::ClickEsc: return klicken(*o().TasteEsc, "Esc");
      case A::ClickVor: return klicken(element(o().TasteVor, b.a, "TasteVor"), "TasteVor");
      case A::ClickZurueck:
        return klicken(element(o().TasteZurueck, b.a, "TasteZurueck"), "TasteZurueck");
      case A::Day: return tippen(tagesmitte(b.a, b.b));
      case A::Shift: return tippen(mitteVon(element(o().ZeitInd, b.a, "ZeitInd")));
      case A::Lang:
        if (!s_.spracheWechseln(b.name))
          throw Abbruch{"the text store has no language `" + b.name + "`"};
        return;
      case A::State: aus_ << zustandsZeile(zustandVon(steuerelement())) << std::endl; return;
      case A::Shot: {
        // Checked before the run began; written without blocking and only into a regular file, in
        // case something else took the name's place since.
        std::string warum;
        if (!BildSchreiben(s_.bild(), b.name, warum)) throw Abbruch{"cannot write " + b.name + " (" + warum + ")"};
        return;
      }
      case A::Terminate: s_.beenden(); return;
      // The host's clock; the control reads it at its next Init.
      case A::Today: zeit_.setHeute(b.heute); return;
      // The host's panel width; the control reads it at its next Init, too.
      case A::Resolution: gastgeber_.aufloesungSetzen(b.a); return;
      case A::Key: return taste(b.name);
      case A::Accessible: aus_ << "accessible " << s_.zugangsbaum() << std::endl; return;
    }
  }

 private:
  Steuerelement& steuerelement() {
    // The reader refuses control commands after `terminate`, so the control exists here.
    return *s_.kern();
  }
  const Oberflaeche& o() { return steuerelement().f.o; }

  // The control takes the focus, as a click or Tab would give it, and gets a press and release.
  void taste(const std::string& name) {
    static const std::pair<const char*, Qt::Key> tasten[] = {
        {"Left", Qt::Key_Left},     {"Right", Qt::Key_Right},   {"Up", Qt::Key_Up},
        {"Down", Qt::Key_Down},     {"PageUp", Qt::Key_PageUp}, {"PageDown", Qt::Key_PageDown},
        {"Return", Qt::Key_Return}, {"Escape", Qt::Key_Escape}, {"Tab", Qt::Key_Tab}};
    Qt::Key k = name.size() == 1 ? static_cast<Qt::Key>(Qt::Key_0 + (name[0] - '0')) : Qt::Key_unknown;
    for (const auto& [n, q] : tasten)
      if (name == n) k = q;
    s_.taste(k);
  }

  template <class T>
  T& element(const Steuerelementfeld<T>& feld, int index, const char* name) {
    if (!feld.existiert(Int16(index)))
      throw Abbruch{std::string(name) + "(" + std::to_string(index) + ") does not exist"};
    return feld(Int16(index));
  }

  void setzen(const Befehl& b) {
    QVariant wert;
    if (const auto* t = std::get_if<std::string>(&b.wert)) wert = QString::fromStdString(*t);
    else if (const auto* z = std::get_if<std::int16_t>(&b.wert)) wert = QVariant::fromValue<qint16>(*z);
    else wert = std::get<bool>(b.wert);
    if (!s_.setzen(b.name.c_str(), wert)) throw Abbruch{"the control refused " + b.name};
  }

  // Pixels relative to the control's top-left corner, as a point of its window.
  QPoint punkt(int x, int y) { return s_.imFenster(steuerelement().flaeche, QPoint(x, y)); }

  QPoint mitteVon(const VWSIndex& e) {
    return s_.imFenster(e, QRect(QPoint(0, 0), s_.pixelGroesse(e)).center());
  }

  QPoint tagesmitte(int seite, int taste) {
    const Int16 index(100 * seite);
    if (!o().KalenderPic.existiert(index))
      throw Abbruch{"page " + std::to_string(seite) + " has not been built (set Start true first)"};
    const Bildfeld& w = o().KalenderPic(index);
    const TastenRechteck r = steuerelement().k.raster.rechteck(Int16(taste));
    const Dienste& d = steuerelement().umgebung.dienste;
    const float tppX = d.twipsProPixelX, tppY = d.twipsProPixelY;
    const QPoint mitte(static_cast<int>(std::lround((r.x1.wert() + r.x2.wert()) / 2.0 / tppX)),
                       static_cast<int>(std::lround((r.y1.wert() + r.y2.wert()) / 2.0 / tppY)));
    const Bildfeld& fenster = *o().FensterPic;
    const QRect sichtbar(s_.imFenster(fenster, QPoint(0, 0)), s_.pixelGroesse(fenster));
    if (!sichtbar.contains(s_.imFenster(w, mitte)))
      fehler_ << "note: day key " << taste << " of page " << seite
              << " is outside the window; the tap lands where it is" << std::endl;
    return s_.imFenster(w, mitte);
  }

  void zeiger(QEvent::Type art, QPoint p) { Zeigerereignis(s_.fenster(), art, p); }

  void tippen(QPoint p) {
    zeiger(QEvent::MouseButtonPress, p);
    zeiger(QEvent::MouseButtonRelease, p);
  }

  // A disabled key ignores the click, as on the panel.
  void klicken(Taste& t, const char* name) {
    if (!t.enabled()) {
      fehler_ << "note: " << name << " is disabled; the click does nothing" << std::endl;
      return;
    }
    if (t.Click) t.Click();
  }

  void beruhigen() {
    const Zeitgeber& timer = *o().TimerBewegung;
    for (std::uint32_t ms = 0; timer.enabled(); ++ms) {
      if (ms >= kSettleGrenzeMs) throw Abbruch{"still moving after 10 s"};
      zeit_.vergehen(1);
    }
  }

  Sitzung& s_;
  Gastgeber& gastgeber_;
  VirtuelleZeit& zeit_;
  std::ostream& aus_;
  std::ostream& fehler_;
};

}  // namespace

int skriptAusfuehren(const std::vector<Befehl>& befehle, Sitzung& sitzung, Gastgeber& gastgeber,
                     std::ostream& aus, std::ostream& fehler) {
  Lauf lauf(sitzung, gastgeber, aus, fehler);
  for (const Befehl& b : befehle) {
    try {
      lauf.ausfuehren(b);
    } catch (const Abbruch& a) {
      fehler << "script line " << b.zeile << ": " << a.meldung << std::endl;
      return 1;
    }
    QCoreApplication::processEvents();
  }
  return 0;
}

}  // namespace pym::panel
