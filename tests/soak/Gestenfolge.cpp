#include "Gestenfolge.h"

#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "Archivmodell.h"
#include "Gleitmodell.h"
#include "calendar/Kalender.h"
#include "motion/Bewegung.h"
#include "platform/qt/QtBildfeld.h"
#include "support/Bewegungseinblick.h"
#include "support/Panel.h"

namespace pym::test::soak {

namespace {

const char* const kSprachen[] = {"en", "de", "ar"};
const char* const kMonate[3][12] = {
    {"January", "February", "March", "April", "May", "June", "July", "August", "September", "October",
     "November", "December"},
    {"Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August", "September", "Oktober", "November",
     "Dezember"},
    {"يناير", "فبراير", "مارس", "أبريل", "مايو", "يونيو", "يوليو", "أغسطس", "سبتمبر", "أكتوبر", "نوفمبر",
     "ديسمبر"}};
// Presets a host may assign: shifts of the archive folder and of numbered folders, a folder number
// with shifts and one without, nothing, a shift on an impossible date (31 April), one of the same
// month a year earlier, one before the pages, and texts that name no shift.
const char* const kVorgaben[] = {"24051303", "24041501", "3", "9", "", "24043101", "23050101", "23110101", "99999999", "abc"};
constexpr int kLaengsterZug = 60;  // pixels per pointer move
constexpr int kKuerzesterTakt = 5;  // milliseconds before a pointer move, at least
constexpr float kTwips = 15;        // per pixel
const Datum kHeute{2024, 5, 20};

std::uint64_t splitmix(std::uint64_t& s) {
  std::uint64_t z = (s += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

// Shifts over all six months (December 2023 to May 2024, today the 20th of May) in every folder,
// on first and last days (reached from neighbouring pages), a day with eleven shifts (more than a
// list holds), one shift in a numbered folder and the archive folder, one before the pages and one
// of May a year before, names in lower case; and files of the pattern that are no shifts: dates
// that are no day (31 April, 30 February, 29 February of a common year, month 13) and dates that
// are not digits.
void archivAnlegen(Archivmodell& a) {
  const char* const monate[] = {"1223", "0124", "0224", "0324", "0424", "0524"};
  const char* const tage[] = {"01", "05", "15", "28"};
  int ordner = 0;
  for (const char* m : monate)
    for (const char* t : tage)
      for (int n = 1; n <= (t[1] == '5' ? 2 : 1); ++n) a.schreiben(ordner++ % 9, std::string(t) + m, zwei(n));
  a.schreiben(0, "311223", "01");
  a.schreiben(5, "290224", "01");
  a.schreiben(8, "300424", "02");
  for (int n = 1; n <= 11; ++n) a.schreiben(n % 3 == 0 ? 0 : 3, "130524", zwei(n));
  a.schreiben(2, "050424", "01");
  a.schreiben(0, "050424", "01");
  a.schreiben(4, "011123", "01");
  a.schreiben(2, "010523", "01");
  a.schreiben(6, "030424", "01", true);
  a.schreiben(0, "190524", "02", true);
  for (const char* unmoeglich : {"310424", "300224", "290223", "151324", "000524"})
    a.schreiben(7, unmoeglich, "01");
  for (const char* keinDatum : {"13AB24", "1305X4", " 50524", "+10524"}) a.schreiben(1, keinDatum, "01");
}

Datum alsDatum(std::chrono::sys_days t) {
  const std::chrono::year_month_day d{t};
  return {static_cast<int>(d.year()), static_cast<int>(static_cast<unsigned>(d.month())),
          static_cast<int>(static_cast<unsigned>(d.day()))};
}
std::chrono::sys_days alsTage(const Datum& d) {
  return std::chrono::year{d.jahr} / d.monat / d.tag;
}

const QWidget* widget(const Objekt& o) { return dynamic_cast<const QWidget*>(&o); }

enum class ZielArt { Nichts, Streifen, Ok, Esc, Eintrag, Vor, Zurueck };
struct Ziel {
  ZielArt art = ZielArt::Nichts;
  int n = 0;
  const QWidget* w = nullptr;
};

class Lauf {
 public:
  Lauf(std::uint32_t startTick, Gesehen* gesehen) : gesehen_(gesehen ? *gesehen : eigene_) {
    panel_.zeit.vergehen(startTick);
    for (int s = 0; s < 3; ++s)
      for (int m = 1; m <= 12; ++m) panel_.texte.texte[kSprachen[s]]["@Standard." + std::to_string(200 + m)] = kMonate[s][m - 1];
    archivAnlegen(archiv_);
    panel_.init();
    erfassen();
    monatBeimInit_ = panel_.zeit.heute().monat;
    startModell();
    panel_.start();
    const Oberflaeche& ob = o();
    const Bewegungswerte& b = Bewegungseinblick::werte(Innen::bewegung(panel_.s()));
    const float rand = (ob.FensterPic->widthTwips() - ob.KalenderPic(100).widthTwips()) / 2;
    gleit_.emplace(StreifenGeometrie{b.SeitenBreite, b.SeitenAbstand, b.Vorlauf, rand}, ob.FensterPic->widthTwips());
    pruefen();
  }
  // What the first opening got wrong, if anything.
  const std::optional<std::string>& anfang() const { return fehler_; }
  // Whether the archive is still exactly what the soak wrote.
  std::optional<std::string> archivVeraendert() const { return archiv_.veraendert(); }

  std::optional<std::string> schritt(const Ereignis& e) {
    fehler_.reset();
    erwartet_.clear();
    berichteErwartet_.clear();
    unmoeglichErwartet_.reset();
    if (e.art == Art::Init || e.art == Art::Start || e.art == Art::Vorgabe) tastenGeprueft_.reset();
    aufgelistet_ = false;
    auswahlVorhergesagt_ = false;
    ausfuehren(e);
    pruefen();
    return fehler_;
  }

 private:
  const Oberflaeche& o() const { return Innen::oberflaeche(panel_.s()); }
  bool bewegt() const { return o().TimerBewegung->enabled(); }
  std::uint32_t jetzt() { return panel_.zeit.GetTickCount(); }
  float links() const { return o().HauptPic->leftTwips(); }
  std::pair<int, int> auswahl() const {
    const Kalender& k = Innen::kalender(panel_.s());
    const int s = k.auswahl().Seite.wert(), t = k.auswahl().Taste.wert();
    return s > 0 && t > 0 ? std::pair{s, t} : std::pair{0, 0};
  }

  // The control's surface, in pixels.
  const QWidget& flaeche() const { return Innen::flaeche(panel_.s()); }
  QPoint promille(int a, int b) const {
    return {flaeche().width() * a / 1000, flaeche().height() * b / 1000};
  }
  QPoint mitte(const Objekt& x) const {
    return {static_cast<int>(std::lround((x.leftTwips() + x.widthTwips() / 2) / kTwips)),
            static_cast<int>(std::lround((x.topTwips() + x.heightTwips() / 2) / kTwips))};
  }
  std::optional<int> seiteImFenster() const {
    const int p = panel_.mittigeSeite();
    if (p == 0) return std::nullopt;
    return p;
  }
  // A key of a page outside the window is pressed where the control ends, as a finger would.
  QPoint taste(int seite, int t) const {
    const QPoint p = panel_.tastenMitte(seite == 0 ? seiteImFenster().value_or(1) : seite, t);
    return {std::clamp(p.x(), 0, flaeche().width() - 1), p.y()};
  }

  // The child that takes a press at p, as the toolkit finds it.
  Ziel ziel(QPoint p) const {
    const QWidget* c = panel_.s().childAt(p);
    if (!c) return {};
    if (c == widget(*o().TasteOK)) return {ZielArt::Ok, 0, c};
    if (c == widget(*o().TasteEsc)) return {ZielArt::Esc, 0, c};
    if (c == widget(*o().HauptPic)) return {ZielArt::Streifen, 0, c};
    for (int n = 1; n <= 9; ++n)
      if (c == widget(o().ZeitInd(n))) return {ZielArt::Eintrag, n, c};
    for (int k = 1; k <= 6; ++k) {
      if (c == widget(o().KalenderPic(k * 100))) return {ZielArt::Streifen, k, c};
      // A switched-off paging key leaves the press to its page.
      const QWidget* seite = widget(o().KalenderPic(k * 100));
      if (c == widget(o().TasteVor(k * 100))) return c->isEnabled() ? Ziel{ZielArt::Vor, k, c} : Ziel{ZielArt::Streifen, k, seite};
      if (c == widget(o().TasteZurueck(k * 100))) return c->isEnabled() ? Ziel{ZielArt::Zurueck, k, c} : Ziel{ZielArt::Streifen, k, seite};
    }
    return {ZielArt::Nichts, 0, c};
  }
  bool innen(const Ziel& z, QPoint p) const { return z.w->rect().contains(z.w->mapFrom(&panel_.s(), p)); }


  // --- the model of what the host sees ---

  // The scan at Init: its one report counts the files whose date is no day.
  void erfassen() {
    heuteBeimInit_ = panel_.zeit.heute();
    unmoeglichErwartet_ = archiv_.erfassen(heuteBeimInit_);
  }

  bool markiert(const Archivmodell::Eintrag& e) const {
    return datumStr_ == e.id || (!datumStr_.empty() && datumStr_ == e.ordnerNr);
  }
  bool okAn() const {
    return liste_ && std::any_of(liste_->eintraege.begin(), liste_->eintraege.end(), [&](const auto& e) { return markiert(e); });
  }
  void auflisten(int seite, int t) {
    liste_ = archiv_.auflisten(seite, t);
    berichteErwartet_ = liste_->berichte;
    aufgelistet_ = true;
    ++gesehen_.listen;
  }
  // Start: as a fresh control opens, with nothing of an earlier choice but DatumStr: the preset's
  // day listed and marked, or nothing selected; its page centred, or the current month's.
  void startModell() {
    const auto r = archiv_.vorgabe(datumStr_);
    if (!r) datumStr_.clear();
    ordner_.clear();
    liste_.reset();
    auswahl_ = {0, 0};
    auswahlVorhergesagt_ = true;
    seiteErwartet_ = 1;
    if (r)
      if (const auto st = archiv_.seiteUndTaste(r->datum)) {
        seiteErwartet_ = st->first;
        if (st->second > 0) {
          auswahl_ = *st;
          auflisten(st->first, st->second);
        }
      }
    // The motion starts as a created control's; the pointer is up.
    if (gleit_) {
      const float links = gleit_->z.Links;
      gleit_->z = Gleitzustand{};
      gleit_->z.Links = links;
    }
    angehalten_ = false;
  }
  // A tap at rest on key t of the centred page p, by the rules of a tap on a day key.
  void tippenVorhersagen(int p, int t) {
    auswahlVorhergesagt_ = true;
    const Archivmodell::Monat& m = archiv_.monat(p);
    if (t > m.anzahl || auswahl_ == std::pair{p, t}) return;
    if (m.status[t - 1] > 0) {
      auswahl_ = {p, t};
      return auflisten(p, t);
    }
    const int d = m.tag[t - 1];
    int q = 0, c = 0;
    if (t <= 7 && p < 6) {
      q = p + 1;
      for (int k = archiv_.monat(q).anzahl; k >= 1 && !c; --k)
        if (archiv_.monat(q).tag[k - 1] == d) c = k;
    } else if (t > 28 && p > 1) {
      q = p - 1;
      for (int k = 1; k <= archiv_.monat(q).anzahl && !c; ++k)
        if (archiv_.monat(q).tag[k - 1] == d) c = k;
    }
    if (!q) return;
    auswahl_ = {q, c};
    auflisten(q, c);
    seiteErwartet_ = q;
  }

  // --- the motion model beside the control ---

  // A motion the model follows ends by its snap; anything else that happens to the control while
  // it glides leaves the model unsure of the values the glide keeps, until the next press takes
  // them from the control.
  void gleitenFortschreiben() {
    if (!gleitet_) return;
    const std::uint32_t n = (jetzt() - losZeit_) / 20;
    const std::size_t i = std::min<std::size_t>(n, ticks_.size() - 1);
    if (links() != ticks_[i])
      verletzt("tick " + std::to_string(i) + " of the glide: strip Left " + std::to_string(links()) + " instead of " +
               std::to_string(ticks_[i]));
    if (bewegt() != (i + 1 < ticks_.size()))
      verletzt(std::string("the glide timer is ") + (bewegt() ? "on" : "off") + " at tick " + std::to_string(i) + " of " +
               std::to_string(ticks_.size()));
    if (i + 1 < ticks_.size()) return;
    gleitet_ = false;
    seiteErwartet_ = gleit_->Seite;
    ++gesehen_.gleitenVorhergesagt;
    // A fast flick lands in its own direction: never behind the page it was released from.
    if (fliessenBeimLos_) {
      const float s0 = gleit_->StreckeBeimLoslassen / gleit_->periode();
      const int n6 = 6 - gleit_->Seite;
      if (gleit_->V > 0 && n6 < std::clamp(static_cast<int>(std::floor(s0)), 0, 5))
        verletzt("a flick towards newer months landed on page " + std::to_string(gleit_->Seite) + ", behind its start");
      if (gleit_->V < 0 && n6 > std::clamp(static_cast<int>(std::ceil(s0)), 0, 5))
        verletzt("a flick towards older months landed on page " + std::to_string(gleit_->Seite) + ", behind its start");
    }
  }
  void eingreifen() {
    gleitenFortschreiben();
    if (gleitet_) {
      gleitet_ = false;
      sicher_ = false;
    }
  }
  void vonSteuerelementUebernehmen() {
    const Bewegungswerte& b = Bewegungseinblick::werte(Innen::bewegung(panel_.s()));
    Gleitzustand& z = gleit_->z;
    z.Verschoben = b.Verschoben;
    z.Richtung = b.Richtung;
    z.BTime = b.BTime;
    z.Geschwindigkeit = b.Geschwindigkeit;
    z.Fliessen = b.Fliessen;
    z.PlatzGewechselt = b.PlatzGewechselt;
    z.LetzterPlatz = b.LetzterPlatz;
    z.Wendungen = b.Wendungen;
    sicher_ = true;
  }

  // --- pointer ---

  void druecken(QPoint p) {
    if (unten_) loslassen();
    eingreifen();
    zeiger_ = p;
    unten_ = true;
    gedrueckt_ = ziel(p);
    if (gedrueckt_.art == ZielArt::Streifen) {
      if (!sicher_) vonSteuerelementUebernehmen();
      // A press during or after a stopped glide drags at once and may still end as a tap: the model
      // follows only presses that start from rest.
      pruefbar_ = !gleit_->z.Verschoben;
      if (!pruefbar_) seiteErwartet_.reset();
      gleit_->druecken(static_cast<float>(p.x()) * kTwips, links());
    }
    panel_.druecken(p);
    // A press on the strip or a page presses the gesture (dragging at once during or after a
    // glide); a press anywhere else leaves it alone.
    const Geste g = Bewegungseinblick::werte(Innen::bewegung(panel_.s())).Zustand;
    if (gedrueckt_.art == ZielArt::Streifen) {
      const Geste soll = gleit_->z.Verschoben ? Geste::Ziehen : Geste::Gedrueckt;
      if (g != soll)
        verletzt(std::string("a press on the strip left the gesture ") + Name(g) + " instead of " + Name(soll));
    } else if (g == Geste::Gedrueckt || g == Geste::Ziehen) {
      verletzt(std::string("a press on ") + (gedrueckt_.w ? gedrueckt_.w->metaObject()->className() : "the control") +
               " reached the motion: the gesture is " + Name(g));
    }
  }
  void bewegen(QPoint d, int ms) {
    // A finger's moves come some milliseconds apart; the drag speed depends on it.
    panel_.warten(static_cast<std::uint32_t>(std::max(ms, kKuerzesterTakt)));
    zeiger_ += d;
    panel_.bewegen(zeiger_);
    if (gedrueckt_.art != ZielArt::Streifen) return;
    gleit_->bewegen(static_cast<float>(zeiger_.x()) * kTwips, jetzt());
    if (pruefbar_ && links() != gleit_->z.Links)
      verletzt("the drag put the strip at Left " + std::to_string(links()) + " instead of " + std::to_string(gleit_->z.Links));
    const Geste g = Bewegungseinblick::werte(Innen::bewegung(panel_.s())).Zustand;
    const Geste soll = gleit_->z.Verschoben ? Geste::Ziehen : Geste::Gedrueckt;
    if (pruefbar_ && g != soll)
      verletzt(std::string("a move left the gesture ") + Name(g) + " instead of " + Name(soll));
  }
  void loslassen() {
    if (!unten_) return;
    unten_ = false;
    const Ziel z = gedrueckt_;
    const bool drin = z.w && innen(z, zeiger_);
    const bool liefVorher = bewegt();
    panel_.loslassen(zeiger_);
    switch (z.art) {
      case ZielArt::Nichts: break;
      case ZielArt::Streifen: return streifenLoslassen();
      case ZielArt::Ok:
        if (drin && okAn()) ergebnis(ordner_.empty() ? datumStr_ : ordner_, liefVorher);
        break;
      case ZielArt::Esc:
        if (drin) ergebnis("", liefVorher);
        break;
      case ZielArt::Eintrag:
        if (!liste_ || z.n > static_cast<int>(liste_->eintraege.size()))
          return verletzt("entry " + std::to_string(z.n) + " could be tapped, but the day lists fewer");
        datumStr_ = liste_->eintraege[static_cast<std::size_t>(z.n - 1)].id;
        ordner_ = liste_->eintraege[static_cast<std::size_t>(z.n - 1)].ordnerNr;
        auflisten(liste_->seite, liste_->taste);
        // The day's list shown again is not a new listing: the left-out shifts were reported.
        std::erase(berichteErwartet_, 9);
        break;
      case ZielArt::Vor:
      case ZielArt::Zurueck:
        if (drin && (z.art == ZielArt::Vor ? z.n > 1 : z.n < 6)) {
          seiteErwartet_ = z.art == ZielArt::Vor ? z.n - 1 : z.n + 1;
          gleit_->z.Verschoben = false;
          angehalten_ = false;
        }
        break;
    }
  }
  void streifenLoslassen() {
    if (!pruefbar_) {
      gleit_->z.MausUnten = false;
      sicher_ = false;
      if (!tippenVorhergesagt_) auswahlPruefen();
      return;
    }
    const std::uint32_t t = jetzt();
    const std::int32_t wende = gleit_->z.BTime;
    const bool fliessen = gleit_->z.Verschoben;
    ticks_ = gleit_->loslassen(static_cast<float>(zeiger_.x()) * kTwips, t);
    if (!fliessen) {
      // A press and release without a drag: a tap the model predicts, or one that may have
      // selected a day (taken over at once, as OK may follow in the same event) and paged to a
      // neighbouring month.
      if (!tippenVorhergesagt_) {
        seiteErwartet_.reset();
        auswahlPruefen();
      }
      return;
    }
    if (static_cast<std::int32_t>(t) < 0 && wende >= 0) ++gesehen_.ueberDieGrenze;
    if (t < static_cast<std::uint32_t>(wende)) ++gesehen_.ueberDieGrenze;
    losZeit_ = t;
    gleitet_ = true;
    seiteErwartet_.reset();
    fliessenBeimLos_ = gleit_->z.Wendungen == 0 && (gleit_->V > 30 || gleit_->V < -30);
    gleitenFortschreiben();
  }
  void ergebnis(const std::string& wert, bool liefVorher) {
    erwartet_.push_back(wert);
    if (liefVorher) angehalten_ = true;
  }
  void tippen(QPoint p) {
    druecken(p);
    loslassen();
  }

  // Virtual time in timer ticks, checking the strip at each.
  void warten(int ms) {
    for (int t = 0; t < ms && !fehler_; t += 20) {
      panel_.warten(static_cast<std::uint32_t>(std::min(20, ms - t)));
      streifenPruefen();
    }
  }
  void host(const std::function<void()>& f) {
    loslassen();
    eingreifen();
    f();
  }

  void archivAendern(const Ereignis& e) {
    const auto b = static_cast<std::size_t>(e.b);
    switch (e.a) {
      case 0: {
        // A new shift on a day of the six months the clock now gives, some named in lower case;
        // now and then the day after the month's last, which is no shift.
        using namespace std::chrono;
        const Datum h = panel_.zeit.heute();
        const year_month ym = year_month{year{h.jahr}, month{static_cast<unsigned>(h.monat)}} - months{e.b % 6};
        const unsigned tage = static_cast<unsigned>((ym / last).day());
        const int tag = e.c % 13 == 0 ? static_cast<int>(tage) + 1 : 1 + e.c % static_cast<int>(tage);
        const std::string ddmmyy = zwei(tag) + zwei(static_cast<int>(static_cast<unsigned>(ym.month()))) + zwei(static_cast<int>(ym.year()) % 100);
        archiv_.schreiben(e.c % 9, ddmmyy, zwei(1 + (e.b / 6) % 12), e.c % 5 == 0);
        break;
      }
      case 1: archiv_.entfernen(b); break;
      case 2: archiv_.umschreiben(b); break;
      default: archiv_.unlesbarMachen(b); break;
    }
  }
  void uhrStellen(int wie, int weit) {
    const Datum h = panel_.zeit.heute();
    std::chrono::sys_days t = alsTage(h);
    using namespace std::chrono;
    switch (wie) {
      case 0: t += days{1}; break;
      case 1: t += days{1 + weit % 35}; break;
      case 2: t = sys_days{year{h.jahr} / month{static_cast<unsigned>(h.monat)} / last}; break;
      default: t = alsTage(kHeute) - days{weit % 40}; break;
    }
    // The months stay near the archive's.
    if (t > alsTage(kHeute) + days{150}) t = alsTage(kHeute);
    panel_.zeit.setHeute(alsDatum(t));
  }

  void ausfuehren(const Ereignis& e) {
    tippenVorhergesagt_ = false;
    switch (e.art) {
      case Art::DrueckenIrgendwo: druecken(promille(e.a, e.b)); break;
      case Art::DrueckenTaste: druecken(taste(e.a, e.b)); break;
      case Art::Bewegen: bewegen(QPoint(e.a, e.b), e.c); break;
      case Art::Loslassen: loslassen(); break;
      case Art::TippenTaste: {
        if (unten_) loslassen();
        eingreifen();
        const auto p = seiteImFenster();
        // At rest, with the model sure of the motion, the tap's outcome follows from the table.
        const bool vorher = p && (e.a == 0 || e.a == *p) && !bewegt() && sicher_ && !gleit_->z.Verschoben;
        tippenVorhergesagt_ = vorher;
        tippen(taste(e.a, e.b));
        if (vorher) tippenVorhersagen(*p, e.b);
        break;
      }
      case Art::TippenSchicht: tippen(panel_.schichtMitte(e.a)); break;
      case Art::TippenIrgendwo: tippen(promille(e.a, e.b)); break;
      case Art::Ok: tippen(mitte(*o().TasteOK)); break;
      case Art::Esc: tippen(mitte(*o().TasteEsc)); break;
      case Art::Warten: warten(e.a); break;
      case Art::Ruhe:
        for (int t = 0; bewegt() && !fehler_; t += 20) {
          if (t > 10000) verletzt("the motion does not end within 10 s");
          warten(20);
        }
        break;
      case Art::Sprache: panel_.texte.setSprache(kSprachen[e.a]); break;
      case Art::Vorgabe:
        host([&] {
          // A new preset forgets the folder of an earlier choice.
          datumStr_ = kVorgaben[e.a];
          ordner_.clear();
          panel_.s().setDatumStr(QString::fromUtf8(kVorgaben[e.a]));
          startModell();
          panel_.start();
        });
        break;
      case Art::Start:
        host([&] {
          startModell();
          panel_.start();
        });
        break;
      case Art::Init:
        host([&] {
          const float vorher = links();
          panel_.init();
          // Init alone keeps the strip where it was and stops a glide; it forgets the folder of
          // an earlier choice.
          if (links() != vorher) verletzt("Init moved the strip from Left " + std::to_string(vorher) + " to " + std::to_string(links()));
          if (bewegt()) verletzt("a glide goes on after Init");
          if (!panel_.s().ErgebnisOrdner().isEmpty()) verletzt("Init kept ErgebnisOrdner " + panel_.s().ErgebnisOrdner().toStdString());
          // What Init does to the values a glide keeps is not the model's: it takes them afresh.
          sicher_ = false;
          erfassen();
          if (panel_.zeit.heute().monat != monatBeimInit_) ++gesehen_.monatswechsel;
          monatBeimInit_ = panel_.zeit.heute().monat;
          ordner_.clear();
          startModell();
          panel_.start();
        });
        break;
      case Art::Uhr: uhrStellen(e.a, e.b); break;
      case Art::Archiv: archivAendern(e); break;
    }
    if (bewegt() || panel_.zentriert(seiteImFenster().value_or(1))) angehalten_ = false;
  }

  void verletzt(std::string was) {
    if (!fehler_) fehler_ = std::move(was);
  }

  // The strip stays within the rubber band of the end pages. A drag stops following half a lead-in
  // past them, after at most one step (at the largest zone factor, 1.85). A glide ends its free run
  // once an end page's edge has passed the window's, after at most one tick at the fastest release
  // the pointer can give, and the zone factors beyond brake it to a seventeenth per tick.
  void streifenPruefen() {
    const Bewegungswerte& b = Bewegungseinblick::werte(Innen::bewegung(panel_.s()));
    const float periode = b.SeitenBreite + b.SeitenAbstand;
    const float rand = (o().FensterPic->widthTwips() - o().KalenderPic(100).widthTwips()) / 2;
    const float strecke = -(links() + b.Vorlauf - rand);
    const float zug = 1.85F * b.VerhaeltnisPixelMaus * kLaengsterZug * kTwips;
    const float freigabe = b.VerhaeltnisPixelMaus * kLaengsterZug * kTwips / kKuerzesterTakt;
    const float takt = 54 * 1.85F + freigabe * b.BeschleunigungLoslassen;
    const float band = std::max(0.5F * b.Vorlauf + zug, rand + 1.1F * takt) + kTwips;
    if (strecke < -band || strecke > 5 * periode + band)
      verletzt("the strip is beyond the rubber band (Strecke " + std::to_string(strecke) + ")");
    gleitenFortschreiben();
  }

  void pruefen() {
    auswahlPruefen();
    berichtePruefen();
    streifenPruefen();
    for (; ergebnisseGesehen_ < panel_.ergebnisse.size(); ++ergebnisseGesehen_) {
      const std::string r = panel_.ergebnisse[ergebnisseGesehen_].toStdString();
      if (erwartet_.empty()) {
        verletzt("Ergebnis \"" + r + "\" where none was due");
        continue;
      }
      if (r != erwartet_.front()) verletzt("Ergebnis \"" + r + "\" instead of \"" + erwartet_.front() + "\"");
      erwartet_.erase(erwartet_.begin());
      ++gesehen_.ergebnisse;
    }
    if (!erwartet_.empty()) verletzt("no Ergebnis, \"" + erwartet_.front() + "\" was due");
    if (!unten_ && !bewegt()) {
      if (!angehalten_ && std::count_if(std::begin(kSeiten), std::end(kSeiten), [&](int p) { return panel_.zentriert(p); }) != 1)
        verletzt("the motion ended without exactly one page centred");
      if (seiteErwartet_ && !panel_.zentriert(*seiteErwartet_))
        verletzt("at rest page " + std::to_string(*seiteErwartet_) + " is not centred (" +
                 (seiteImFenster() ? "page " + std::to_string(*seiteImFenster()) : std::string("none")) + " is)");
    }
    gestePruefen();
    tageslistePruefen();
    beschriftungenPruefen();
    tabellePruefen();
    if (!unten_ && !bewegt()) seitePruefen();
  }

  // The centred page as the drawing rules paint it on a 1280-pixel panel (15 twips a pixel): key n
  // 64 pixels square at column (n - 1) mod 7, row (n - 1) div 7, 67 pixels apart, the rows from 76
  // pixels down; its face light grey (0xC0C0C0), light blue (0xFF8080) when it is the selected day;
  // its number white on a day with a shift, black on one without, grey (0x808080) on a day of the
  // neighbouring month, none past the month's cells; a grey circle of radius 25.6 pixels round the
  // centre on today's key (as of the last Init) in its own month; the forward key greyed on the
  // newest page, the back key on the oldest, and neither anywhere else.
  void seitePruefen() {
    const auto p = seiteImFenster();
    if (!p) return;
    const auto seite = "page " + std::to_string(*p) + " ";
    // The page's image as the widget paints it, read row by row (RGB, not the 0x00BBGGRR of the
    // drawing interface).
    const QImage& bild = dynamic_cast<const QtBildfeld&>(o().KalenderPic(Int16(100 * *p))).bild();
    if (bild.format() != QImage::Format_RGB32) return verletzt(seite + "image is not 32-bit RGB");
    const auto punkt = [&](int x, int y) { return reinterpret_cast<const QRgb*>(bild.constScanLine(y))[x] & 0xFFFFFF; };
    const Archivmodell::Monat& m = archiv_.monat(*p);
    // Which of white (1), black (2) and grey (4) occur in [x1, x2) x [y1, y2).
    const auto farben = [&](int x1, int y1, int x2, int y2) {
      int f = 0;
      for (int y = y1; y < y2; ++y) {
        const auto* zeile = reinterpret_cast<const QRgb*>(bild.constScanLine(y));
        for (int x = x1; x < x2; ++x) {
          const QRgb c = zeile[x] & 0xFFFFFF;
          f |= c == 0xFFFFFF ? 1 : c == 0x000000 ? 2 : c == 0x808080 ? 4 : 0;
        }
      }
      return f;
    };
    for (int n = 1; n <= 42; ++n) {
      const int x = (n - 1) % 7 * 67, y = 76 + (n - 1) / 7 * 67;
      const std::string taste = seite + "key " + std::to_string(n) + ": ";
      const bool markiert = auswahl_ == std::pair{*p, n};
      const QRgb flaeche = punkt(x + 5, y + 5);
      if (flaeche != (markiert ? 0x8080FFu : 0xC0C0C0u))
        verletzt(taste + "face " + farbText(flaeche) + (markiert ? ", the selected day is light blue" : ", unmarked keys are light grey"));
      const int status = n <= m.anzahl ? m.status[n - 1] : -1;
      const int zahl = farben(x + 16, y + 20, x + 48, y + 44);
      const bool weiss = zahl & 1, schwarz = zahl & 2, grau = zahl & 4;
      const char* soll = status == 2 ? "white" : status == 1 ? "black" : status == 0 ? "grey" : "no";
      if (weiss != (status == 2) || schwarz != (status == 1) || (status == 0 && !grau) || (status < 0 && grau))
        verletzt(taste + "day " + std::to_string(n <= m.anzahl ? m.tag[n - 1] : 0) + " wants a " + soll + " number, drawn are" +
                 (weiss ? " white" : "") + (schwarz ? " black" : "") + (grau ? " grey" : "") + " pixels");
      const bool heute = (status == 1 || status == 2) && m.tag[n - 1] == heuteBeimInit_.tag && m.monat == heuteBeimInit_.monat;
      const int c = markiert ? 32 : 31;  // a marked key is drawn pressed, one pixel lower right
      bool kreis = true, keinKreis = true;
      for (const auto& [dx, dy] : {std::pair{26, 0}, std::pair{-26, 0}, std::pair{0, 26}, std::pair{0, -26}}) {
        const bool da = farben(x + c + dx - 2, y + c + dy - 2, x + c + dx + 3, y + c + dy + 3) & 4;
        kreis = kreis && da;
        keinKreis = keinKreis && !da;
      }
      if (heute && !kreis) verletzt(taste + "today's key lacks its circle");
      if (!heute && !keinKreis) verletzt(taste + "a circle on a key that is not today's");
    }
    // A page's keys change only when pages are built, so each is looked at once per building.
    if (tastenGeprueft_ == *p) return;
    tastenGeprueft_ = *p;
    for (const bool vor : {true, false}) {
      const Taste& t = vor ? o().TasteVor(Int16(100 * *p)) : o().TasteZurueck(Int16(100 * *p));
      const QImage k = const_cast<QWidget*>(widget(t))->grab().toImage();
      bool grau = true;
      for (int y = 0; y < k.height() && grau; ++y)
        for (int x = 0; x < k.width() && grau; ++x) {
          const QRgb f = k.pixel(x, y);
          grau = qRed(f) == qGreen(f) && qGreen(f) == qBlue(f) && qRed(f) >= 128;
        }
      const bool ende = vor ? *p == 1 : *p == 6;
      if (grau != ende)
        verletzt(seite + (vor ? "forward" : "back") + " key drawn " + (grau ? "greyed" : "active") + (ende ? " at the end of the strip" : " between its ends"));
    }
  }
  static std::string farbText(QRgb f) {
    char t[16];
    std::snprintf(t, sizeof t, "0x%06X", static_cast<unsigned>(f));
    return t;
  }

  // The shift table is the one the file-name rule gives for the files on disk at the last Init.
  void tabellePruefen() {
    const SchichtTabelle& t = Innen::kalender(panel_.s()).schichten();
    std::vector<std::string> ist;
    for (int i = 0; i < t.SchichtAnzahl.wert(); ++i) {
      const SchichtInfo& e = t.Schichten[i];
      ist.push_back(e.Datum + " " + e.Nummer + " " + e.OrdnerNr + " " + e.Datei);
    }
    const std::vector<std::string> soll = archiv_.tabelle();
    if (ist == soll) return;
    std::size_t i = 0;
    while (i < ist.size() && i < soll.size() && ist[i] == soll[i]) ++i;
    verletzt("shift table entry " + std::to_string(i + 1) + " is \"" + (i < ist.size() ? ist[i] : "none") +
             "\" instead of \"" + (i < soll.size() ? soll[i] : "none") + "\"");
  }

  // The finger up, the gesture is not pressed; a running motion timer is a glide; the pointer flags
  // are those of the gesture.
  void gestePruefen() {
    const Bewegungswerte& b = Bewegungseinblick::werte(Innen::bewegung(panel_.s()));
    const std::string g = Name(b.Zustand);
    if (!unten_ && (b.Zustand == Geste::Gedrueckt || b.Zustand == Geste::Ziehen))
      verletzt("the finger is up and the gesture is " + g);
    if (bewegt() && b.Zustand != Geste::Gleiten) verletzt("the strip glides and the gesture is " + g);
    if (b.MausUnten != FlagsDer(b.Zustand).MausUnten || b.Verschoben != FlagsDer(b.Zustand).Verschoben)
      verletzt("the pointer flags are not those of the gesture " + g);
  }

  void berichtePruefen() {
    std::vector<int> neu;
    for (; berichteGesehen_ < panel_.berichte.size(); ++berichteGesehen_) {
      const Bericht& b = panel_.berichte[berichteGesehen_];
      if (unmoeglichErwartet_ && *unmoeglichErwartet_ > 0 && b.prozedur == "SchichtenErfassen" && b.nummer == 13 &&
          b.beschreibung == "Type mismatch: " + std::to_string(*unmoeglichErwartet_) + " files with an impossible date were left out") {
        unmoeglichErwartet_ = 0;
        continue;
      }
      neu.push_back(static_cast<int>(b.nummer));
      if (b.nummer != 9 && b.nummer != 53 && b.nummer != 75)
        verletzt("report in normal operation: " + b.prozedur + " " + std::to_string(static_cast<int>(b.nummer)) + " " + b.beschreibung);
      else if (b.prozedur != "KalenderTasteGedrückt")
        verletzt("report " + std::to_string(static_cast<int>(b.nummer)) + " under " + b.prozedur);
    }
    if (unmoeglichErwartet_ && *unmoeglichErwartet_ > 0)
      verletzt("the scan did not report the " + std::to_string(*unmoeglichErwartet_) + " files with an impossible date");
    std::sort(neu.begin(), neu.end());
    std::vector<int> soll = berichteErwartet_;
    std::sort(soll.begin(), soll.end());
    // A listing the model did not see (a tap that lists the day already listed) reports again what
    // that day's list reports.
    if (neu != soll && !(!aufgelistet_ && liste_ && neu == sortiert(archiv_.wiederholteBerichte(*liste_)))) {
      std::string t;
      for (int n : neu) t += " " + std::to_string(n);
      t += " instead of";
      for (int n : soll) t += " " + std::to_string(n);
      verletzt("reports" + t);
    }
  }
  static std::vector<int> sortiert(std::vector<int> v) {
    std::sort(v.begin(), v.end());
    return v;
  }

  void auswahlPruefen() {
    const auto jetzt = auswahl();
    if (auswahlVorhergesagt_) {
      if (jetzt != auswahl_)
        verletzt("selected page/key " + std::to_string(jetzt.first) + "/" + std::to_string(jetzt.second) + " instead of " +
                 std::to_string(auswahl_.first) + "/" + std::to_string(auswahl_.second));
      return;
    }
    if (jetzt == auswahl_) return;
    // A tap the model did not predict selected another day: it must be one of its page's month.
    if (jetzt.first == 0 || archiv_.monat(jetzt.first).status[jetzt.second - 1] == 0)
      return verletzt("the selection moved to page/key " + std::to_string(jetzt.first) + "/" + std::to_string(jetzt.second));
    auswahl_ = jetzt;
    auflisten(jetzt.first, jetzt.second);
  }

  // The list shows the selected day's shifts (the first nine in table order) with the time spans
  // read for them, marks exactly the chosen ones, and OK is enabled exactly when one is marked.
  void tageslistePruefen() {
    const std::size_t n = liste_ ? liste_->eintraege.size() : 0;
    for (std::size_t i = 1; i <= 9; ++i) {
      const VWSIndex& z = o().ZeitInd(static_cast<int>(i));
      if (z.visible() != (i <= n)) {
        verletzt("entry " + std::to_string(i) + (z.visible() ? " shown" : " hidden") + "; the day lists " + std::to_string(n));
        continue;
      }
      if (i > n) continue;
      const Archivmodell::Eintrag& e = liste_->eintraege[i - 1];
      if (z.text() != e.zeit) verletzt("entry " + std::to_string(i) + " shows \"" + z.text() + "\" instead of \"" + e.zeit + "\"");
      if ((z.backColor() == 0xFF8080) != markiert(e)) verletzt("entry " + std::to_string(i) + " (" + e.id + ") marked wrongly");
    }
    if (o().TasteOK->enabled() != okAn()) verletzt(std::string("OK is ") + (okAn() ? "disabled" : "enabled") + " for the chosen shift \"" + datumStr_ + "\"");
    if (liste_) {
      const Archivmodell::Monat& m = archiv_.monat(liste_->seite);
      const std::string datum = zwei(m.tag[liste_->taste - 1]) + "." + zwei(m.monat) + "." + std::to_string(m.jahr);
      if (o().DatumInd->text() != datum) verletzt("the date caption shows \"" + o().DatumInd->text() + "\" instead of " + datum);
    }
  }

  void beschriftungenPruefen() {
    const std::string& sprache = panel_.texte.aktuell;
    for (int k = 1; k <= 6; ++k) {
      const int m = archiv_.monat(k).monat;
      const std::string soll = panel_.texte.texte[sprache]["@Standard." + std::to_string(200 + m)];
      const std::string ist = o().TextMonat(k * 100).text();
      if (ist != soll) verletzt("page " + std::to_string(k) + " is captioned \"" + ist + "\", its month is " + soll);
    }
  }

  static constexpr int kSeiten[] = {1, 2, 3, 4, 5, 6};

  Gesehen eigene_;
  Gesehen& gesehen_;
  Panel panel_;
  Archivmodell archiv_{panel_};
  std::optional<Gleitmodell> gleit_;
  std::string datumStr_, ordner_;
  std::optional<Archivmodell::Liste> liste_;
  std::pair<int, int> auswahl_{0, 0};
  bool auswahlVorhergesagt_ = false, aufgelistet_ = false, tippenVorhergesagt_ = false;
  std::vector<std::string> erwartet_;
  std::vector<int> berichteErwartet_;
  std::optional<std::size_t> unmoeglichErwartet_;  // set by a scan in this step
  Datum heuteBeimInit_;                             // today as the last Init saw it
  std::optional<int> tastenGeprueft_;               // the page whose paging keys were checked
  std::size_t ergebnisseGesehen_ = 0, berichteGesehen_ = 0;
  bool sicher_ = true, pruefbar_ = false, gleitet_ = false, fliessenBeimLos_ = false;
  std::vector<float> ticks_;
  std::uint32_t losZeit_ = 0;
  std::optional<int> seiteErwartet_;
  int monatBeimInit_ = 0;
  Ziel gedrueckt_;
  QPoint zeiger_;
  bool unten_ = false, angehalten_ = false;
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
    case Art::Uhr: {
      const char* const wie[] = {"a day on", "some days on", "to the month's last day", "back near 20 May"};
      return std::string("clock ") + wie[e.a] + " (" + std::to_string(e.b) + ")";
    }
    case Art::Archiv: {
      const char* const was[] = {"add", "remove", "rewrite", "make unreadable"};
      return std::string("archive: ") + was[e.a] + ab + " " + std::to_string(e.c);
    }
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
    else if (w < 80) f.push_back({Art::Warten, zahl(400)});
    else if (w < 87) f.push_back({Art::Ruhe});
    else if (w < 89) f.push_back({Art::Sprache, zahl(3)});
    else if (w < 92) f.push_back({Art::Vorgabe, zahl(static_cast<int>(std::size(kVorgaben)))});
    else if (w < 93) f.push_back({Art::Start});
    else if (w < 95) f.push_back({Art::Init});
    else if (w < 96) f.push_back({Art::Uhr, zahl(4), zahl(1000)});
    else f.push_back({Art::Archiv, zahl(4), zahl(1000), zahl(1000)});
    unten = f.back().art == Art::DrueckenIrgendwo || f.back().art == Art::DrueckenTaste;
    richtung = zahl(2) ? 1 : -1;
  }
  return f;
}

std::optional<Verletzung> abspielen(const std::vector<Ereignis>& f, std::uint32_t startTick, Gesehen* gesehen) {
  Lauf lauf(startTick, gesehen);
  if (lauf.anfang()) return Verletzung{0, "the first opening: " + *lauf.anfang()};
  for (std::size_t i = 0; i < f.size(); ++i)
    if (auto v = lauf.schritt(f[i])) return Verletzung{i, *v};
  // The whole run's check, counted against its last event.
  if (auto v = lauf.archivVeraendert()) return Verletzung{f.empty() ? 0 : f.size() - 1, "the archive: " + *v};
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
