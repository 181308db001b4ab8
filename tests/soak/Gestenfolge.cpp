#include "Gestenfolge.h"

#include <QPoint>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "calendar/Kalender.h"
#include "motion/Bewegung.h"
#include "support/Panel.h"

namespace pym::test::soak {

namespace {

const char* const kSprachen[] = {"en", "de", "ar"};
// Presets a host may assign: shifts of the archive folder and of numbered folders, a folder number,
// nothing, a shift of a month before the six pages, and texts that name no shift.
const char* const kVorgaben[] = {"24051303", "24041501", "3", "", "23110101", "99999999", "abc"};
constexpr int kLaengsterZug = 60;  // pixels per pointer move
constexpr int kKuerzesterTakt = 5;  // milliseconds before a pointer move, at least

std::uint64_t splitmix(std::uint64_t& s) {
  std::uint64_t z = (s += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

// One shift file of the soak archive. Its time span names the shift and its folder, so a listed
// entry shows which file it came from.
struct Datei {
  int ordner;
  std::string ddmmyy, nn;
  std::string zeit() const { return ddmmyy + nn + "-Ordner" + std::to_string(ordner) + "x"; }
  std::string zeile8() const {
    return "S;" + ddmmyy + nn + ";Ordner" + std::to_string(ordner) + "x;480";
  }
  std::string yymmdd() const { return ddmmyy.substr(4, 2) + ddmmyy.substr(2, 2) + ddmmyy.substr(0, 2); }
};

// Shifts over all six months (December 2023 to May 2024, today the 20th of May) in every folder,
// on first and last days (reached from neighbouring pages), a day with eleven shifts (more than a
// list holds), one shift in a numbered folder and the archive folder, and one before the pages.
std::vector<Datei> archiv() {
  std::vector<Datei> d;
  const char* const monate[] = {"1223", "0124", "0224", "0324", "0424", "0524"};
  const char* const tage[] = {"01", "05", "15", "28"};
  int ordner = 0;
  for (const char* m : monate)
    for (const char* t : tage)
      for (int n = 1; n <= (t[1] == '5' ? 2 : 1); ++n)
        d.push_back({ordner++ % 9, std::string(t) + m, "0" + std::to_string(n)});
  d.push_back({0, "311223", "01"});
  d.push_back({5, "290224", "01"});
  d.push_back({8, "300424", "02"});
  for (int n = 1; n <= 11; ++n) d.push_back({n % 3 == 0 ? 0 : 3, "130524", (n < 10 ? "0" : "") + std::to_string(n)});
  d.push_back({2, "050424", "01"});
  d.push_back({4, "011123", "01"});
  return d;
}

class Lauf {
 public:
  Lauf() {
    for (const Datei& d : dateien_) {
      panel_.schicht(d.ordner, d.ddmmyy, d.nn, d.zeile8());
      erlaubt_.insert(d.yymmdd() + d.nn);
    }
    std::map<std::string, int> jeTag;
    for (const Datei& d : dateien_) ++jeTag[d.yymmdd()];
    for (const auto& [tag, n] : jeTag)
      if (n > 9)
        ausgelassen_.insert("Subscript out of range: the day list holds 9 shifts, " + std::to_string(n - 9) +
                            " more shifts of " + tag + " were left out");
    for (const char* v : kVorgaben) erlaubt_.insert(v);
    for (int n = 1; n <= 8; ++n) erlaubt_.insert(std::to_string(n));
    panel_.initUndStart();
  }

  std::optional<std::string> schritt(const Ereignis& e) {
    fehler_.reset();
    ausfuehren(e);
    pruefen();
    return fehler_;
  }

 private:
  const Oberflaeche& o() const { return Innen::oberflaeche(panel_.s()); }
  bool bewegt() const { return o().TimerBewegung->enabled(); }

  QPoint promille(int a, int b) const {
    // The control's size is in twips, 15 to the pixel.
    return {static_cast<int>(panel_.s().width() / 15 * static_cast<float>(a) / 1000),
            static_cast<int>(panel_.s().height() / 15 * static_cast<float>(b) / 1000)};
  }
  QPoint mitte(const Objekt& x) const {
    return {static_cast<int>(std::lround((x.left() + x.width() / 2) / 15)),
            static_cast<int>(std::lround((x.top() + x.height() / 2) / 15))};
  }
  int seiteImFenster() const {
    const int p = panel_.mittigeSeite();
    return p != 0 ? p : 1;
  }
  // A key of a page outside the window is pressed where the control ends, as a finger would.
  QPoint taste(int seite, int t) const {
    const QPoint p = panel_.tastenMitte(seite == 0 ? seiteImFenster() : seite, t);
    return {std::clamp(p.x(), 0, static_cast<int>(panel_.s().width() / 15) - 1), p.y()};
  }

  void druecken(QPoint p) {
    if (unten_) panel_.loslassen(zeiger_);
    // A press during a glide takes the strip over where it is; the motion it starts on release
    // must end centred again.
    zeiger_ = p;
    unten_ = true;
    panel_.druecken(p);
  }
  void tippen(QPoint p) {
    druecken(p);
    loslassen();
  }
  void loslassen() {
    if (!unten_) return;
    unten_ = false;
    panel_.loslassen(zeiger_);
  }
  // Virtual time in timer ticks, checking the strip at each.
  void warten(int ms) {
    for (int t = 0; t < ms && !fehler_; t += 20) {
      panel_.warten(std::min(20, ms - t));
      streifenPruefen();
    }
  }
  void host(const std::function<void()>& f) {
    loslassen();
    f();
  }

  void ausfuehren(const Ereignis& e) {
    const Kalender& k = Innen::kalender(panel_.s());
    const int seite = k.raster.GewaehlteSeite.wert(), gewaehlt = k.raster.GewaehlteTaste.wert();
    const bool eintrag = e.art == Art::TippenSchicht && o().ZeitInd(e.a).visible();
    const std::size_t ergebnisse = panel_.ergebnisse.size();
    switch (e.art) {
      case Art::DrueckenIrgendwo: druecken(promille(e.a, e.b)); break;
      case Art::DrueckenTaste: druecken(taste(e.a, e.b)); break;
      case Art::Bewegen:
        // A finger's moves come some milliseconds apart; the drag speed depends on it.
        panel_.warten(static_cast<std::uint32_t>(std::max(e.c, kKuerzesterTakt)));
        zeiger_ += QPoint(e.a, e.b);
        panel_.bewegen(zeiger_);
        break;
      case Art::Loslassen: loslassen(); break;
      case Art::TippenTaste: tippen(taste(e.a, e.b)); break;
      case Art::TippenSchicht: tippen(panel_.schichtMitte(e.a)); break;
      case Art::TippenIrgendwo: tippen(promille(e.a, e.b)); break;
      case Art::Ok: tippen(mitte(*o().TasteOK)); break;
      case Art::Esc: tippen(mitte(*o().TasteEsc)); break;
      case Art::Warten: warten(e.a); break;
      case Art::Ruhe:
        for (int t = 0; bewegt() && !fehler_; t += 20) {
          if (t > 10000) fehler_ = "the motion does not end within 10 s";
          warten(20);
        }
        break;
      case Art::Sprache: panel_.texte.setSprache(kSprachen[e.a]); break;
      case Art::Vorgabe: host([&] { panel_.start(kVorgaben[e.a]); }); break;
      case Art::Start: host([&] { panel_.start(); }); break;
      case Art::Init: host([&] { panel_.initUndStart(); }); break;
    }
    // OK and Esc (whichever tap reached them) stop a glide where it is, also the one that the
    // release of a drag before the tap starts: the host is done. The strip is centred again by the
    // next motion or by paging.
    if (panel_.ergebnisse.size() > ergebnisse) angehalten_ = true;
    // A Start after the first moves the selection to the preset's day but builds no day list (the
    // pages exist already): the list, its marks and OK stay those of the day listed before, until
    // a tap lists a day again.
    if (e.art == Art::Vorgabe || e.art == Art::Start || e.art == Art::Init) listeVeraltet_ = true;
    else if (eintrag || seite != k.raster.GewaehlteSeite.wert() || gewaehlt != k.raster.GewaehlteTaste.wert())
      listeVeraltet_ = false;
    if (bewegt() || einzigeSeite()) angehalten_ = false;
  }

  bool einzigeSeite() const {
    int zentriert = 0;
    for (int p = 1; p <= 6; ++p) zentriert += panel_.zentriert(p);
    return zentriert == 1;
  }

  void verletzt(std::string was) {
    if (!fehler_) fehler_ = std::move(was);
  }

  // The strip stays within the rubber band of the end pages. A drag stops following half a lead-in
  // past them, after at most one step (at the largest zone factor, 1.85). A glide ends its free run
  // once an end page's edge has passed the window's, after at most one tick at the fastest release
  // the pointer can give, and the zone factors beyond brake it to a seventeenth per tick.
  void streifenPruefen() {
    const Bewegung& b = Innen::bewegung(panel_.s());
    const float links = o().HauptPic->left();
    const float periode = b.SeitenBreite + b.SeitenAbstand;
    const float rand = (o().FensterPic->width() - o().KalenderPic(100).width()) / 2;
    const float strecke = -(links + b.Vorlauf - rand);
    const float zug = 1.85F * b.VerhaeltnisPixelMaus * kLaengsterZug * 15;
    const float freigabe = b.VerhaeltnisPixelMaus * kLaengsterZug * 15 / kKuerzesterTakt;
    const float takt = 54 * 1.85F + freigabe * b.BeschleunigungLoslassen;
    const float band = std::max(0.5F * b.Vorlauf + zug, rand + 1.1F * takt) + 15;
    if (strecke < -band || strecke > 5 * periode + band)
      verletzt("the strip is beyond the rubber band (Strecke " + std::to_string(strecke) + ")");
  }

  void pruefen() {
    streifenPruefen();
    // Listing a day of more than nine shifts reports how many were left out; nothing else reports.
    std::erase_if(panel_.berichte, [&](const Bericht& b) {
      return b.nummer == 9 && b.prozedur == "KalenderTasteGedrückt" && ausgelassen_.count(b.beschreibung);
    });
    if (!panel_.berichte.empty())
      verletzt("report in normal operation: " + panel_.berichte[0].prozedur + " " +
               panel_.berichte[0].beschreibung);
    for (; gesehen_ < panel_.ergebnisse.size(); ++gesehen_)
      if (!erlaubt_.count(panel_.ergebnisse[gesehen_].toStdString()))
        verletzt("Ergebnis \"" + panel_.ergebnisse[gesehen_].toStdString() + "\" is no preset, folder or listed shift");
    if (!unten_ && !bewegt() && !angehalten_ && !einzigeSeite())
      verletzt("the motion ended without exactly one page centred");
    gestePruefen();
    tageslistePruefen();
  }

  // The gesture state follows the finger and the motion, and its flags are that state's.
  void gestePruefen() {
    const Bewegung& b = Innen::bewegung(panel_.s());
    const std::string g = Name(b.Zustand);
    if (!unten_ && (b.Zustand == Geste::Gedrueckt || b.Zustand == Geste::Ziehen))
      verletzt("the finger is up and the gesture is " + g);
    if (bewegt() && b.Zustand != Geste::Gleiten) verletzt("the strip glides and the gesture is " + g);
    if (b.MausUnten != FlagsDer(b.Zustand).MausUnten || b.Verschoben != FlagsDer(b.Zustand).Verschoben)
      verletzt("the pointer flags are not those of the gesture " + g);
  }

  // The list of the selected day shows that day's shifts (the first nine by number) with their own
  // time spans, marks exactly the chosen ones, and OK is enabled exactly when one is listed.
  void tageslistePruefen() {
    const Kalender& k = Innen::kalender(panel_.s());
    const int seite = k.raster.GewaehlteSeite.wert(), t = k.raster.GewaehlteTaste.wert();
    if (seite == 0 || t == 0 || listeVeraltet_) return;
    const MonatInfo& m = k.monate.Monate[seite - 1];
    if (m.Status[t - 1].wert() == 0) return verletzt("the selected key is a day of another month");
    const auto zwei = [](int v) { return std::string(v < 10 ? "0" : "") + std::to_string(v); };
    const std::string ddmmyy = zwei(m.Tag[t - 1].wert()) + zwei(m.Monat.wert()) + zwei(m.Jahr.wert() - 2000);
    std::vector<const Datei*> tag;
    for (const Datei& d : dateien_)
      if (d.ddmmyy == ddmmyy) tag.push_back(&d);
    std::stable_sort(tag.begin(), tag.end(), [](const Datei* x, const Datei* y) { return x->nn < y->nn; });
    if (tag.size() > 9) tag.resize(9);
    std::multiset<std::string> erwartet, gezeigt;
    bool markiert = false;
    const std::string gewaehlt = panel_.s().DatumStr().toStdString();
    for (const Datei* d : tag) erwartet.insert(d->zeit());
    for (int n = 1; n <= 9; ++n) {
      const VWSIndex& z = o().ZeitInd(n);
      if (!z.visible()) continue;
      gezeigt.insert(z.text());
      const auto d = std::find_if(tag.begin(), tag.end(), [&](const Datei* x) { return x->zeit() == z.text(); });
      const bool soll = d != tag.end() && (gewaehlt == (*d)->yymmdd() + (*d)->nn ||
                                           (!gewaehlt.empty() && gewaehlt == std::to_string((*d)->ordner)));
      if (soll != (z.backColor() == 0xFF8080)) verletzt("entry " + z.text() + " marked wrongly");
      markiert = markiert || soll;
    }
    if (gezeigt != erwartet) {
      std::string text;
      for (const auto& z : gezeigt) text += " " + z;
      verletzt("the list of day " + ddmmyy + " shows" + text + " instead of its " +
               std::to_string(erwartet.size()) + " shifts");
    }
    if (o().TasteOK->enabled() != markiert) verletzt("OK enabled is not whether the chosen shift is listed");
  }

  const std::vector<Datei> dateien_ = archiv();
  Panel panel_;
  std::set<std::string> erlaubt_;
  std::set<std::string> ausgelassen_;  // the report of each day with more than nine shifts
  std::size_t gesehen_ = 0;
  QPoint zeiger_;
  bool unten_ = false, angehalten_ = false, listeVeraltet_ = false;
  std::optional<std::string> fehler_;
};

}  // namespace

std::string beschreibung(const Ereignis& e) {
  const std::string ab = " " + std::to_string(e.a) + " " + std::to_string(e.b);
  switch (e.art) {
    case Art::DrueckenIrgendwo: return "press at per mille" + ab;
    case Art::DrueckenTaste: return "press page/key" + ab;
    case Art::Bewegen: return "move by" + ab + " after " + std::to_string(e.c) + " ms";
    case Art::Loslassen: return "release";
    case Art::TippenTaste: return "tap page/key" + ab;
    case Art::TippenSchicht: return "tap shift " + std::to_string(e.a);
    case Art::TippenIrgendwo: return "tap at per mille" + ab;
    case Art::Ok: return "OK";
    case Art::Esc: return "Esc";
    case Art::Warten: return "wait " + std::to_string(e.a) + " ms";
    case Art::Ruhe: return "settle";
    case Art::Sprache: return std::string("language ") + kSprachen[e.a];
    case Art::Vorgabe: return std::string("preset \"") + kVorgaben[e.a] + "\", Start";
    case Art::Start: return "Start";
    case Art::Init: return "Init, Start";
  }
  return "?";
}

std::vector<Ereignis> folge(std::uint64_t saat, int anzahl) {
  std::uint64_t s = saat;
  const auto zahl = [&](int bis) { return static_cast<int>(splitmix(s) % static_cast<std::uint64_t>(bis)); };
  std::vector<Ereignis> f;
  bool unten = false;
  int richtung = 1;
  while (static_cast<int>(f.size()) < anzahl) {
    const int w = zahl(100);
    if (unten) {
      if (w < 70) f.push_back({Art::Bewegen, richtung * zahl(kLaengsterZug * 2 / 3) + zahl(21) - 10, zahl(7) - 3,
                                kKuerzesterTakt + zahl(25)});
      else if (w < 84) f.push_back({Art::Loslassen});
      else if (w < 94) f.push_back({Art::Warten, zahl(120)});
      else if (w < 97) f.push_back({zahl(2) ? Art::Ok : Art::Esc});
      else f.push_back({Art::Sprache, zahl(3)});
      unten = f.back().art != Art::Loslassen;
      continue;
    }
    if (w < 12) f.push_back({Art::DrueckenIrgendwo, zahl(1000), zahl(1000)});
    else if (w < 26) f.push_back({Art::DrueckenTaste, zahl(7), 1 + zahl(42)});
    else if (w < 42) f.push_back({Art::TippenTaste, zahl(7), 1 + zahl(42)});
    else if (w < 54) f.push_back({Art::TippenSchicht, 1 + zahl(9)});
    else if (w < 60) f.push_back({Art::TippenIrgendwo, zahl(1000), zahl(1000)});
    else if (w < 65) f.push_back({Art::Ok});
    else if (w < 68) f.push_back({Art::Esc});
    else if (w < 82) f.push_back({Art::Warten, zahl(400)});
    else if (w < 89) f.push_back({Art::Ruhe});
    else if (w < 92) f.push_back({Art::Sprache, zahl(3)});
    else if (w < 96) f.push_back({Art::Vorgabe, zahl(static_cast<int>(std::size(kVorgaben)))});
    else if (w < 98) f.push_back({Art::Start});
    else f.push_back({Art::Init});
    unten = f.back().art == Art::DrueckenIrgendwo || f.back().art == Art::DrueckenTaste;
    richtung = zahl(2) ? 1 : -1;
  }
  return f;
}

std::optional<Verletzung> abspielen(const std::vector<Ereignis>& f) {
  Lauf lauf;
  for (std::size_t i = 0; i < f.size(); ++i)
    if (auto v = lauf.schritt(f[i])) return Verletzung{i, *v};
  return std::nullopt;
}

std::vector<Ereignis> verkuerzen(std::vector<Ereignis> f,
                                 const std::function<bool(const std::vector<Ereignis>&)>& scheitert) {
  for (std::size_t lauf = std::max<std::size_t>(f.size() / 2, 1);; lauf /= 2) {
    for (std::size_t ab = 0; ab < f.size();) {
      std::vector<Ereignis> ohne(f.begin(), f.begin() + static_cast<std::ptrdiff_t>(ab));
      ohne.insert(ohne.end(), f.begin() + static_cast<std::ptrdiff_t>(std::min(ab + lauf, f.size())), f.end());
      if (scheitert(ohne)) f = std::move(ohne);
      else ab += lauf;
    }
    if (lauf == 1) return f;
  }
}

}  // namespace pym::test::soak
