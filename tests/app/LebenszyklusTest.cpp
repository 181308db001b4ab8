// The lifecycle rule, model-based: seeded sequences of host calls and operator input on one control,
// and beside it a control built afresh from the equivalent calls (the property values, and Init,
// or Init and Start, with the date, width and archive of the last Init) that gets the same operator
// input afterwards. After every step both must show the same pixels, state line and accessibility
// tree and have raised the same Ergebnis. Operator input includes flicks with a key, OK, Esc or a
// click arriving while the glide runs, the click queued so that the glide tick's own event
// processing delivers it. A key, OK or Esc during a glide must do what it does once the glide has
// come to rest, so the fresh control gets it then; a click inside a tick must end the motion where
// it leaves the strip; the gesture state must say whether the strip glides; at rest after an
// opening a page is centred; a tap on a shift entry does not report the day's left-out shifts
// again; a disabled OK raises nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPointer>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/Zugangsbaum.h"
#include "app/Zustand.h"
#include "calendar/Kalender.h"
#include "motion/Bewegung.h"
#include "support/Bewegungseinblick.h"
#include "support/Panel.h"
#include "support/Saaten.h"

namespace pym::test {
namespace {

namespace fs = std::filesystem;

const char* const kSprachen[] = {"en", "de", "ar"};
const int kBreiten[] = {1280, 800, 1024};
// Dates the host's clock is set to: within May, its last day and the first of June, back to April.
const Datum kTage[] = {{2024, 5, 20}, {2024, 5, 31}, {2024, 6, 1}, {2024, 4, 30}, {2024, 5, 3}};
// Presets: shifts of the archive folder and of folder 3, a folder number, nothing, no shift.
const char* const kVorgaben[] = {"24051303", "24041501", "3", "", "24050501", "abc", "24060101"};
// Shift files another program adds or removes before the host reads the archive again.
struct Datei {
  int ordner;
  const char* ddmmyy;
  const char* nn;
};
const Datei kWechselnde[] = {{0, "010624", "01"}, {2, "020524", "01"}, {0, "150424", "01"},
                             {4, "280224", "02"}, {0, "310524", "01"}};

// Assignments of the other properties: another machine (no shifts), another appendix (none), an
// archive folder that does not exist, the stored machine number.
struct Zuweisung {
  const char* name;
  const char* wert;
};
const Zuweisung kEigenschaften[] = {
    {"MaschinenBezeichnung", "X7"}, {"MaschinenBezeichnung", "Y8"}, {"ArchivAppendix", "S"},
    {"ArchivAppendix", "T"},       {"ArchivDir", ""},             {"ArchivDir", "/nicht/da"},
    {"AktuelleMaschine", "2"},     {"AktuelleMaschine", "0"}};

enum class Art {
  // host calls
  Eigenschaft, Format, Vorgabe, Init, Start, Breite, Sprache, Uhr, Archiv,
  // operator input
  TippeTag, TippeEintrag, Wische, Taste, Ok, Esc, OkSlot, EscSlot, Blaettern,
};

// During a flick, once `warten` ms have passed: nothing, a key, OK, Esc, or a click queued so that
// the next glide tick's event processing delivers it (on a paging key, a day key, OK or Esc).
enum class ImGleiten { Nichts, Taste, Ok, Esc, KlickImTakt };

struct Schritt {
  Art art;
  int a = 0, b = 0, c = 0;
  ImGleiten im = ImGleiten::Nichts;
  int warten = 0, was = 0;
};

const int kTasten[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp,
                       Qt::Key_PageDown, Qt::Key_1, Qt::Key_2, Qt::Key_Return, Qt::Key_Escape};

std::string beschreibung(const Schritt& s) {
  const auto n = [](int v) { return std::to_string(v); };
  switch (s.art) {
    case Art::Eigenschaft: return std::string("set ") + kEigenschaften[s.a].name + " " + kEigenschaften[s.a].wert;
    case Art::Format: return "set DatumFormat " + n(s.a);
    case Art::Vorgabe: return std::string("set DatumStr \"") + kVorgaben[s.a] + "\"";
    case Art::Init: return std::string("set Init ") + (s.a ? "true" : "false");
    case Art::Start: return std::string("set Start ") + (s.a ? "true" : "false");
    case Art::Breite: return "resolution " + n(kBreiten[s.a]);
    case Art::Sprache: return std::string("lang ") + kSprachen[s.a];
    case Art::Uhr: return "today " + n(kTage[s.a].jahr) + "-" + n(kTage[s.a].monat) + "-" + n(kTage[s.a].tag);
    case Art::Archiv: return "archive file " + n(s.a) + " added or removed (read at the next Init)";
    case Art::TippeTag: return "tap day key " + n(s.a);
    case Art::TippeEintrag: return "tap shift " + n(s.a);
    case Art::Wische: {
      static const char* const im[] = {"", ", then a key", ", then OK", ", then Esc", ", then a click inside a tick"};
      return "flick from " + n(s.a) + "% by " + n(s.b) + " px in " + n(s.c) + " moves" +
             im[static_cast<int>(s.im)] + (s.im == ImGleiten::Nichts ? "" : " after " + n(s.warten) + " ms (" + n(s.was) + ")");
    }
    case Art::Taste: return "key " + n(s.a);
    case Art::Ok: return "click OK";
    case Art::Esc: return "click Esc";
    case Art::OkSlot: return "TasteOK_Click()";
    case Art::EscSlot: return "TasteEsc_Click()";
    case Art::Blaettern: return std::string("click ") + (s.a ? "vor" : "zurueck") + " of the centred page";
  }
  return "?";
}

std::vector<Schritt> folge(std::uint64_t saat, int anzahl) {
  std::mt19937_64 z(saat);
  const auto w = [&](int n) { return static_cast<int>(z() % static_cast<std::uint64_t>(n)); };
  std::vector<Schritt> f;
  for (int i = 0; i < anzahl; ++i) {
    Schritt s{Art::TippeTag};
    const int r = w(100);
    if (r < 5) s = {Art::Eigenschaft, w(static_cast<int>(std::size(kEigenschaften)))};
    else if (r < 8) s = {Art::Format, w(3)};
    else if (r < 14) s = {Art::Vorgabe, w(static_cast<int>(std::size(kVorgaben)))};
    else if (r < 24) s = {Art::Init, w(4) != 0};
    else if (r < 34) s = {Art::Start, w(5) != 0};
    else if (r < 38) s = {Art::Breite, w(3)};
    else if (r < 41) s = {Art::Sprache, w(3)};
    else if (r < 46) s = {Art::Uhr, w(static_cast<int>(std::size(kTage)))};
    else if (r < 49) s = {Art::Archiv, w(static_cast<int>(std::size(kWechselnde)))};
    else if (r < 60) s = {Art::TippeTag, 1 + w(42)};
    else if (r < 66) s = {Art::TippeEintrag, 1 + w(9)};
    else if (r < 80) {
      s = {Art::Wische, 10 + w(80), (w(2) ? 1 : -1) * (4 + w(150)), 1 + w(6)};
      s.im = static_cast<ImGleiten>(w(5));
      s.warten = w(12) * 20 + w(20);
      s.was = w(4);
    } else if (r < 88) s = {Art::Taste, w(static_cast<int>(std::size(kTasten)))};
    else if (r < 91) s = {Art::Ok};
    else if (r < 93) s = {Art::Esc};
    else if (r < 95) s = {Art::OkSlot};
    else if (r < 96) s = {Art::EscSlot};
    else s = {Art::Blaettern, w(2)};
    f.push_back(s);
  }
  return f;
}

QPoint mitteVon(const PYMShiftSelect& s, const Objekt& o) {
  const auto& w = dynamic_cast<const QWidget&>(o);
  return w.mapTo(&s, w.rect().center());
}

// The centre of day key `taste` of the page in the window (page 1 when none is), in control pixels.
QPoint tagMitte(const PYMShiftSelect& s, int taste) {
  const Oberflaeche& o = Innen::oberflaeche(s);
  int seite = panel::zustandVon(s).mittigeSeite;
  if (seite == 0) seite = 1;
  if (!o.KalenderPic.existiert(Int16(100 * seite))) return {300, 250};
  const TastenRechteck r = Innen::kalender(s).raster.rechteck(taste);
  const Bildfeld& page = o.KalenderPic(Int16(100 * seite));
  const float x = o.FensterPic->leftTwips() + o.HauptPic->leftTwips() + page.leftTwips() +
                  (r.x1.wert() + r.x2.wert()) / 2.0F;
  const float y = o.FensterPic->topTwips() + o.HauptPic->topTwips() + page.topTwips() +
                  (r.y1.wert() + r.y2.wert()) / 2.0F;
  return {static_cast<int>(x / 15), static_cast<int>(y / 15)};
}

QPoint imFenster(const PYMShiftSelect& s, QPoint p) { return s.mapTo(s.window(), p); }

void druecken(PYMShiftSelect& s, QPoint p) {
  QTest::mousePress(s.windowHandle(), Qt::LeftButton, Qt::NoModifier, imFenster(s, p));
}
void loslassen(PYMShiftSelect& s, QPoint p) {
  QTest::mouseRelease(s.windowHandle(), Qt::LeftButton, Qt::NoModifier, imFenster(s, p));
}
void tippen(PYMShiftSelect& s, QPoint p) {
  druecken(s, p);
  loslassen(s, p);
}

// One control and the Ergebnis values it raised.
struct Geraet {
  QPointer<PYMShiftSelect> s;
  std::shared_ptr<std::vector<QString>> ergebnisse = std::make_shared<std::vector<QString>>();
  void verbinden() {
    QObject::connect(s, &PYMShiftSelect::Ergebnis, s,
                     [e = ergebnisse](QString& text) { e->push_back(text); }, Qt::DirectConnection);
  }
};

class Lauf {
 public:
  explicit Lauf(Panel& p) : panel_(p) {
    for (const char* code : kSprachen)
      for (int m = 1; m <= 12; ++m)
        panel_.texte.texte[code]["@Standard." + std::to_string(200 + m)] = std::string(code) + " " + std::to_string(m);
    // Shifts on first and last days, in numbered folders and the archive folder, and a day with
    // eleven (more than the list holds).
    for (const char* t : {"010524", "050524", "310524", "300424", "010424", "150324", "290224", "311223"})
      panel_.schicht(0, t, "01");
    panel_.schicht(3, "050524", "02");
    panel_.schicht(3, "240524", "01", "kaputt");
    for (int n = 1; n <= 11; ++n) panel_.schicht(n % 3 ? 3 : 0, "130524", (n < 10 ? "0" : "") + std::to_string(n));
    fokusHalter_.show();
    a_.s = &panel_.s();
    a_.verbinden();
    eigenschaften(*a_.s);
    a_.s->setDatumFormat(1);
    initEigenschaften_ = Werte::von(*a_.s);
    a_.s->setInit(true);
    initStand_ = {kBreiten[0], panel_.zeit.heute(), true};
    zwilling(initEigenschaften_, false);
  }
  ~Lauf() { delete b_.s.data(); }

  // The host's destruction begins: both controls end, then take a key, OK and Esc as ended ones.
  std::optional<std::string> beenden() {
    beide([&](PYMShiftSelect& c, bool) {
      Innen::beenden(c);
      QTest::keyClick(&c, Qt::Key_Right);
      c.TasteOK_Click();
      c.TasteEsc_Click();
    });
    return vergleichen();
  }

  // What differs after the step, or what rule it broke, if anything.
  std::optional<std::string> schritt(const Schritt& s) {
    verletzt_.reset();
    const std::size_t ergebnisseVorher = a_.ergebnisse->size();
    const bool okAn = Innen::oberflaeche(*a_.s).TasteOK->enabled();
    const long meldungenVorher = uebrigeMeldungen();
    switch (s.art) {
      case Art::Eigenschaft:
        beide([&](PYMShiftSelect& c, bool) {
          if (!c.setProperty(kEigenschaften[s.a].name, eigenschaftswert(s.a))) verletzt_ = "the property was refused";
        });
        break;
      case Art::Format: beide([&](PYMShiftSelect& c, bool) { c.setDatumFormat(s.a); }); break;
      case Art::Vorgabe: beide([&](PYMShiftSelect& c, bool) { c.setDatumStr(kVorgaben[s.a]); }); break;
      case Art::Init:
        archivAnwenden();
        initEigenschaften_ = Werte::von(*a_.s);
        a_.s->setInit(s.a != 0);
        initStand_ = {breite_, panel_.zeit.heute(), s.a != 0};
        gestartet_ = false;
        zwilling(initEigenschaften_, false);
        break;
      case Art::Start:
        if (s.a) {
          const Werte vorher = Werte::von(*a_.s);
          a_.s->setStart(true);
          gestartet_ = true;
          zwilling(vorher, true);
        } else {
          a_.s->setStart(false);
          b_.s->setStart(false);
        }
        break;
      case Art::Breite:
        breite_ = kBreiten[s.a];
        panel_.variablen.werte["parameter<.aufloesung>"] = std::to_string(breite_);
        break;
      case Art::Sprache: panel_.texte.setSprache(kSprachen[s.a]); break;
      case Art::Uhr: panel_.zeit.setHeute(kTage[s.a]); break;
      case Art::Archiv: archivWechsel_.push_back(s.a); break;
      default: beide([&](PYMShiftSelect& c, bool zwilling) { bedienen(c, s, zwilling); }); break;
    }
    if (verletzt_) return verletzt_;
    if (s.art == Art::OkSlot && !okAn && a_.ergebnisse->size() != ergebnisseVorher)
      return std::string("TasteOK_Click() raised Ergebnis while OK was disabled");
    if (s.art == Art::TippeEintrag && uebrigeMeldungen() != meldungenVorher)
      return std::string("a tap on a shift entry reported the left-out shifts again");
    if (gestartet_ && panel::zustandVon(*a_.s).mittigeSeite == 0)
      return std::string("at rest, no page is centred");
    return vergleichen();
  }

 private:
  struct Initstand {
    int breite;
    Datum heute;
    bool wert;
  };
  struct Werte {
    QString maschine, appendix, dir, datumStr;
    int format = 0, aktuelle = 0;
    static Werte von(const PYMShiftSelect& c) {
      return {c.MaschinenBezeichnung(), c.ArchivAppendix(), c.ArchivDir(), c.DatumStr(), c.DatumFormat(),
              c.AktuelleMaschine()};
    }
    void setzen(PYMShiftSelect& c) const {
      c.setMaschinenBezeichnung(maschine);
      c.setArchivAppendix(appendix);
      c.setArchivDir(dir);
      c.setDatumFormat(format);
      c.setAktuelleMaschine(aktuelle);
      c.setDatumStr(datumStr);
    }
  };

  // The value of assignment i; the empty archive folder stands for the test's own.
  QVariant eigenschaftswert(int i) const {
    const Zuweisung& z = kEigenschaften[i];
    if (std::string(z.name) == "AktuelleMaschine") return std::atoi(z.wert);
    if (std::string(z.name) == "ArchivDir" && *z.wert == 0)
      return QString::fromStdString((panel_.wurzel / "Archiv").string());
    return QString(z.wert);
  }

  void eigenschaften(PYMShiftSelect& c) {
    c.setMaschinenBezeichnung("X7");
    c.setArchivAppendix("S");
    c.setArchivDir(QString::fromStdString((panel_.wurzel / "Archiv").string()));
  }

  // The control built afresh from the equivalent calls: the property values as at the last Init,
  // Init with that Init's value, panel width and date, then the values `jetzt` and, for a Start,
  // Start.
  void zwilling(const Werte& jetzt, bool start) {
    delete b_.s.data();
    b_ = Geraet{};
    b_.s = new PYMShiftSelect;
    b_.verbinden();
    b_.s->show();
    fokusHalter_.activateWindow();
    a_.ergebnisse->clear();
    PYMShiftSelect& b = *b_.s;
    initEigenschaften_.setzen(b);
    const Datum heute = panel_.zeit.heute();
    panel_.zeit.setHeute(initStand_.heute);
    panel_.variablen.werte["parameter<.aufloesung>"] = std::to_string(initStand_.breite);
    b.setInit(initStand_.wert);
    panel_.zeit.setHeute(heute);
    panel_.variablen.werte["parameter<.aufloesung>"] = std::to_string(breite_);
    jetzt.setzen(b);
    if (start) b.setStart(true);
    QCoreApplication::processEvents();
  }

  void archivAnwenden() {
    for (int i : archivWechsel_) {
      const Datei& d = kWechselnde[i];
      const fs::path dir = d.ordner == 0 ? panel_.wurzel / "Archiv" : panel_.wurzel / "ZelvoPYM" / ("Shift." + std::to_string(d.ordner));
      const fs::path pfad = dir / (std::string("HX7S") + d.ddmmyy + "_" + d.nn + ".CSV");
      if (fs::exists(pfad)) fs::remove(pfad);
      else panel_.schicht(d.ordner, d.ddmmyy, d.nn);
    }
    archivWechsel_.clear();
  }

  // The step on the control, then on the fresh one, each until the motion has ended.
  template <class F>
  void beide(F&& f) {
    for (Geraet* g : {&a_, &b_}) {
      f(*g->s, g == &b_);
      if (!panel_.zeit.bisRuhe(20000)) verletzt_ = "the motion does not end";
      QCoreApplication::processEvents();
    }
  }

  long uebrigeMeldungen() const {
    return std::count_if(panel_.berichte.begin(), panel_.berichte.end(),
                         [](const Bericht& b) { return b.nummer == 9 && b.prozedur == "KalenderTasteGedrückt"; });
  }

  void wahrheitPruefen(const PYMShiftSelect& c, const char* wann) {
    const bool gleitet = Innen::bewegung(c).gleitet();
    if (Innen::oberflaeche(c).TimerBewegung->enabled() != gleitet && !verletzt_)
      verletzt_ = std::string("the gesture state says ") + Name(Bewegungseinblick::werte(Innen::bewegung(c)).Zustand) +
                  " while the motion timer is " + (gleitet ? "off" : "on") + " " + wann;
  }

  void bedienen(PYMShiftSelect& c, const Schritt& s, bool zwilling) {
    const Oberflaeche& o = Innen::oberflaeche(c);
    switch (s.art) {
      case Art::TippeTag: tippen(c, tagMitte(c, s.a)); break;
      case Art::TippeEintrag: tippen(c, mitteVon(c, o.ZeitInd(Int16(s.a)))); break;
      case Art::Wische: wischen(c, s, zwilling); break;
      case Art::Taste: QTest::keyClick(&c, static_cast<Qt::Key>(kTasten[s.a])); break;
      case Art::Ok: tippen(c, mitteVon(c, *o.TasteOK)); break;
      case Art::Esc: tippen(c, mitteVon(c, *o.TasteEsc)); break;
      case Art::OkSlot: c.TasteOK_Click(); break;
      case Art::EscSlot: c.TasteEsc_Click(); break;
      case Art::Blaettern: {
        const int seite = panel::zustandVon(c).mittigeSeite;
        if (seite == 0) break;
        const Taste& t = s.a ? o.TasteVor(Int16(100 * seite)) : o.TasteZurueck(Int16(100 * seite));
        tippen(c, mitteVon(c, t));
        break;
      }
      default: break;
    }
  }

  // The fresh control gets a key, OK or Esc once its glide has come to rest.
  void wischen(PYMShiftSelect& c, const Schritt& s, bool zwilling) {
    const Oberflaeche& o = Innen::oberflaeche(c);
    const int links = static_cast<int>(o.FensterPic->leftTwips() / 15);
    const int breite = static_cast<int>(o.FensterPic->widthTwips() / 15);
    const QPoint von(links + breite * s.a / 100,
                     static_cast<int>((o.FensterPic->topTwips() + o.FensterPic->heightTwips() / 2) / 15));
    druecken(c, von);
    QPoint p = von;
    for (int i = 1; i <= s.c; ++i) {
      panel_.zeit.vergehen(8);
      p = von + QPoint(s.b * i / s.c, 0);
      QTest::mouseMove(c.windowHandle(), imFenster(c, p));
    }
    loslassen(c, p);
    if (s.im == ImGleiten::Nichts) return;
    const bool klickImTakt = s.im == ImGleiten::KlickImTakt;
    if (zwilling && (!klickImTakt || s.was >= 2)) {
      if (!panel_.zeit.bisRuhe(20000)) verletzt_ = "the motion does not end";
    } else {
      panel_.zeit.vergehen(static_cast<std::uint32_t>(s.warten));
    }
    switch (klickImTakt && zwilling && s.was >= 2 ? (s.was == 2 ? ImGleiten::Ok : ImGleiten::Esc) : s.im) {
      case ImGleiten::Nichts: break;
      case ImGleiten::Taste: QTest::keyClick(&c, static_cast<Qt::Key>(kTasten[s.was])); break;
      case ImGleiten::Ok: tippen(c, mitteVon(c, *o.TasteOK)); break;
      case ImGleiten::Esc: tippen(c, mitteVon(c, *o.TasteEsc)); break;
      case ImGleiten::KlickImTakt: {
        if (!o.TimerBewegung->enabled()) {  // the glide has ended: no tick to deliver it
          if (s.was >= 2) tippen(c, mitteVon(c, s.was == 2 ? *o.TasteOK : *o.TasteEsc));
          break;
        }
        // Queued now, delivered by the next tick's event processing, as a click of another thread
        // through the toolkit's input arrives.
        // A click that stops the motion (a paging key, OK, Esc) leaves the strip where it put it.
        QPointer<PYMShiftSelect> ziel(&c);
        const int was = s.was;
        bool geklickt = false, haelt = false;
        float danach = 0;
        QMetaObject::invokeMethod(qApp, [&, ziel, was] {
          if (!ziel) return;
          geklickt = true;
          const Oberflaeche& ob = Innen::oberflaeche(*ziel);
          const Taste* t = was == 2 ? ob.TasteOK : was == 3 ? ob.TasteEsc : nullptr;
          if (was == 0) t = pagingTaste(*ziel);
          haelt = t != nullptr && t->enabled();
          tippen(*ziel, t ? mitteVon(*ziel, *t) : tagMitte(*ziel, 17));
          danach = ob.HauptPic->leftTwips();
        }, Qt::QueuedConnection);
        panel_.zeit.vergehen(20);
        QCoreApplication::processEvents();
        wahrheitPruefen(c, "at the end of the tick that handled a click");
        if (!geklickt && !verletzt_) verletzt_ = "the queued click was not delivered by the tick";
        if (haelt && !panel_.zeit.bisRuhe(20000) && !verletzt_) verletzt_ = "the motion does not end";
        if (haelt && o.HauptPic->leftTwips() != danach && !verletzt_)
          verletzt_ = "the strip moved on after a click inside a tick had stopped it";
        break;
      }
    }
  }

  // An enabled paging key whose middle lies in the window, if any.
  static const Taste* pagingTaste(const PYMShiftSelect& c) {
    const Oberflaeche& o = Innen::oberflaeche(c);
    for (int s = 1; s <= 6; ++s) {
      const Int16 i(100 * s);
      if (!o.KalenderPic.existiert(i)) continue;
      for (const Taste* t : {&o.TasteVor(i), &o.TasteZurueck(i)})
        if (t->enabled() && c.childAt(mitteVon(c, *t)) == dynamic_cast<const QWidget*>(t)) return t;
    }
    return nullptr;
  }

  std::optional<std::string> vergleichen() {
    std::string za = panel::zustandsZeile(panel::zustandVon(*a_.s));
    std::string zb = panel::zustandsZeile(panel::zustandVon(*b_.s));
    // Before the pages are built the strip keeps the place it had before this Init.
    if (!gestartet_) {
      za = ohneStreifen(za);
      zb = ohneStreifen(zb);
    }
    if (za != zb) return "state\n  control " + za + "\n  fresh   " + zb;
    if (a_.s->grab().toImage() != b_.s->grab().toImage()) return std::string("pixels differ");
    const std::string ta = panel::zugangsbaum(*a_.s), tb = panel::zugangsbaum(*b_.s);
    if (ta != tb) return "accessibility tree, from where it differs\n  control " + abWo(ta, tb) + "\n  fresh   " + abWo(tb, ta);
    if (*a_.ergebnisse != *b_.ergebnisse) {
      std::string t = "Ergebnis: control";
      for (const QString& e : *a_.ergebnisse) t += " \"" + e.toStdString() + "\"";
      t += ", fresh";
      for (const QString& e : *b_.ergebnisse) t += " \"" + e.toStdString() + "\"";
      return t;
    }
    return std::nullopt;
  }
  // The tree from a little before its first difference to `andere`, enough to name the node.
  static std::string abWo(const std::string& baum, const std::string& andere) {
    const auto ab = std::mismatch(baum.begin(), baum.end(), andere.begin(), andere.end()).first - baum.begin();
    const auto von = baum.rfind("{\"role\"", static_cast<std::size_t>(ab));
    return (von == 0 || von == std::string::npos ? "" : "...") + baum.substr(von == std::string::npos ? 0 : von, 300);
  }
  static std::string ohneStreifen(std::string z) {
    const auto a = z.find("\"stripLeft\":");
    const auto e = z.find(',', a);
    return z.erase(a, e - a);
  }

  Panel& panel_;
  // The keyboard focus is the window system's, not the control's: a window of its own keeps it, so
  // that the trees of both controls say the same about it (keys go to a control directly).
  QWidget fokusHalter_;
  Geraet a_, b_;
  int breite_ = kBreiten[0];
  Initstand initStand_{};
  Werte initEigenschaften_;
  bool gestartet_ = false;
  std::vector<int> archivWechsel_;
  std::optional<std::string> verletzt_;
};

struct Saat {
  std::uint64_t saat;
};
void PrintTo(const Saat& s, std::ostream* os) { *os << s.saat; }

// Steps per seed: SHIFTSELECT_LIFECYCLE_STEPS, else a short fixed number for the suite.
int schritte() { return AnzahlAus("SHIFTSELECT_LIFECYCLE_STEPS", 100); }

// SHIFTSELECT_LIFECYCLE_SEEDS lists seeds and ranges ("1-200", "5,7"); without it, a fixed set.
std::vector<Saat> saaten() {
  std::vector<Saat> s;
  for (const std::uint64_t n : SaatenAus("SHIFTSELECT_LIFECYCLE_SEEDS", "1-16")) s.push_back({n});
  return s;
}

class Lebenszyklus : public ::testing::TestWithParam<Saat> {};

TEST_P(Lebenszyklus, EveryStepEqualsAFreshControlGivenTheEquivalentCalls) {
  const std::vector<Schritt> f = folge(GetParam().saat, schritte());
  Panel panel;
  Lauf lauf(panel);
  std::string bisher = "  set Init true\n";
  for (std::size_t i = 0; i < f.size(); ++i) {
    bisher += "  " + beschreibung(f[i]) + "\n";
    if (const auto fehler = lauf.schritt(f[i]))
      FAIL() << "seed " << GetParam().saat << ", step " << i + 1 << ": " << *fehler << "\nsteps:\n" << bisher;
  }
  if (const auto fehler = lauf.beenden())
    FAIL() << "seed " << GetParam().saat << ", terminate: " << *fehler << "\nsteps:\n" << bisher;
}

INSTANTIATE_TEST_SUITE_P(Seeds, Lebenszyklus, ::testing::ValuesIn(saaten()));

}  // namespace
}  // namespace pym::test
