// The control in process at 1280 pixels (the glide tick also at 800, 1024 and 1920) with 1000 shifts (offscreen, virtual time, real pointer
// events through the window): opening, one drag step, one glide tick, a full frame and day taps,
// each in wall time and in CPU time of the whole process, against references measured in the same
// run: a new empty window of the control's size shown and painted, and one copy of the window's
// pixels. A step is timed with the painting it causes, as the window gets it (the pending events
// delivered), and nothing more; the full frame is grab() of the control, every child painted.
// The drag step and the glide tick are also timed on the Qt Quick face (software scene graph), the
// same control beside the widget one on the same services, archive and virtual time. All run once
// per round, in turn; each is also counted in instructions under callgrind (Instruktionen.h).
// First, before anything else raises the process's peak, the peak resident size after 1000
// Init + Start against the one after the first.
//
//   panel_bench [--benchmark_filter=...] [--runden=N] [--ohne-instruktionen]
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QQuickWindow>
#include <QTest>
#include <QWidget>
#include <cstdio>
#include <cstring>
#include <memory>

#include "Instruktionen.h"
#include "Ruhig.h"
#include "Sammler.h"
#include "Uhren.h"
#include "Tausend.h"
#include "calendar/Kalender.h"
#include "calendar/Oberflaeche.h"
#include "motion/Bewegung.h"
#include "motion/Mittig.h"
#include "shell/Steuerelement.h"
#include "shell/quick/QuickShiftSelect.h"
#include "support/Bewegungseinblick.h"
#include "support/Panel.h"
#include "support/Spitze.h"

namespace pym::bench {

namespace {

// The file system of the panel, counting the lines it reads: a first tap must read nine time
// spans and a repeated one none, or the figure measures something else.
class ZaehlendesDateisystem : public Dateisystem {
 public:
  explicit ZaehlendesDateisystem(Dateisystem& echt) : echt_(echt) {}
  void regulaereDateien(const std::string& ordner, JeDatei je) override {
    echt_.regulaereDateien(ordner, je);
  }
  std::optional<std::string> zeile(const std::string& pfad, int nummer,
                                   const Lesegrenze& grenze) override {
    ++gelesen;
    return echt_.zeile(pfad, nummer, grenze);
  }
  int gelesen = 0;

 private:
  Dateisystem& echt_;
};

bool offenAufTausend(const Steuerelement& kern, const test::Panel& panel);

// One face of the control to drive: its inside, and the window that takes the pointer (real
// events, so that the toolkit's capture holds) with the control's top-left corner in it. `bilder`
// counts the frames the face has rendered, where the face's window says so.
struct Gesicht {
  Steuerelement& kern;
  QWindow& fenster;
  QPoint ecke;
  const int* bilder = nullptr;

  void druecken(QPoint p) const { QTest::mousePress(&fenster, Qt::LeftButton, {}, ecke + p); }
  void bewegen(QPoint p) const { QTest::mouseMove(&fenster, ecke + p); }
  void loslassen(QPoint p) const { QTest::mouseRelease(&fenster, Qt::LeftButton, {}, ecke + p); }
  const Oberflaeche& o() const { return kern.f.o; }
};

// A started panel at `aufloesung` on the archive of 1000 shifts, its window painted once.
struct Umgebung {
  explicit Umgebung(int aufloesung)
      : panel(test::PanelOptionen{aufloesung, kHeute}), archiv(tausendSchichtenSchreiben(panel.wurzel)) {
    zaehler = std::make_unique<ZaehlendesDateisystem>(*pym::StandardUmgebung().dienste.dateisystem);
    pym::StandardUmgebung().dienste.dateisystem = zaehler.get();
    panel.initUndStart();
    QCoreApplication::processEvents();
  }
  Gesicht widgets() {
    PYMShiftSelect& s = panel.s();
    return {Innen::kern(s), *s.windowHandle(), s.mapTo(s.window(), QPoint())};
  }
  bool bereit(benchmark::State& state, const Gesicht& g) {
    if (!offenAufTausend(g.kern, panel)) {
      state.SkipWithError("the control did not open on 1000 shifts without reports");
      return false;
    }
    return true;
  }
  bool bereit(benchmark::State& state) { return bereit(state, widgets()); }
  void zeige(const Gesicht& g, int seite) {
    const float tpp = g.kern.umgebung.dienste.twipsProPixelX;
    while (!Mittig(g.kern.b.lage(), seite, tpp)) {
      const int jetzt = MittigeSeite(g.kern.b.lage(), tpp);
      if (jetzt == 0 || jetzt == seite) break;
      if (jetzt < seite)
        g.o().TasteZurueck(100 * jetzt).Click();
      else
        g.o().TasteVor(100 * jetzt).Click();
      panel.ruhe();
    }
  }
  void zeige(int seite) { zeige(widgets(), seite); }
  // Delivers what a step left pending, its painting among it, as the event loop would next.
  static void malen() { QCoreApplication::processEvents(); }

  test::Panel panel;
  TausendSchichten archiv;
  std::unique_ptr<ZaehlendesDateisystem> zaehler;
};

struct QuickUmgebung;
std::unique_ptr<QuickUmgebung> gQuick;

// Made on first use, after the benchmarks that build controls of their own (a panel sets the
// process's host services and resets the global state when it goes), one at a time: one at
// another resolution replaces it, and the Qt Quick face on its services with it. Gone at the end
// of each round.
std::unique_ptr<Umgebung> gUmgebung;
Umgebung& umgebung(int aufloesung = 1280) {
  if (gUmgebung && gUmgebung->panel.optionen.aufloesung != aufloesung) {
    gQuick.reset();
    gUmgebung.reset();
  }
  if (!gUmgebung) gUmgebung = std::make_unique<Umgebung>(aufloesung);
  return *gUmgebung;
}

// A new control on a new archive of 1000 shifts, shown and painted once, not yet initialised.
std::unique_ptr<test::Panel> neuesPanel() {
  auto panel = std::make_unique<test::Panel>(test::PanelOptionen{1280, kHeute});
  tausendSchichtenSchreiben(panel->wurzel);
  QCoreApplication::processEvents();
  return panel;
}

bool offenAufTausend(const Steuerelement& kern, const test::Panel& panel) {
  return kern.k.schichten().SchichtAnzahl == 1000 && panel.berichte.empty();
}

// The Qt Quick face beside the widget one: a Qt Quick window of the control's size with the item in
// its top-left corner, opened on the same 1000 shifts and rendered once. Made after the widget
// rows, gone before the widget panel whose services it uses.
struct QuickUmgebung {
  explicit QuickUmgebung(Umgebung& u) : steuerelement(new QuickShiftSelect(fenster.contentItem())) {
    const test::PanelOptionen& o = u.panel.optionen;
    steuerelement->setMaschinenBezeichnung(QString::fromStdString(o.maschine));
    steuerelement->setArchivAppendix(QString::fromStdString(o.appendix));
    steuerelement->setArchivDir(QString::fromStdString((u.panel.wurzel / "Archiv").string()));
    steuerelement->setDatumFormat(1);
    steuerelement->setInit(true);
    steuerelement->setStart(true);
    fenster.resize(
        QSizeF(steuerelement->implicitWidth(), steuerelement->implicitHeight()).toSize());
    QObject::connect(&fenster, &QQuickWindow::frameSwapped, [this] { ++bilder; });
    fenster.show();
    if (!QTest::qWaitForWindowExposed(&fenster)) bilder = -1;
    QCoreApplication::processEvents();
  }
  Gesicht gesicht() { return {steuerelement->kern(), fenster, QPoint(), &bilder}; }
  // Its window has rendered a frame, and the control is open on the 1000 shifts.
  bool bereit(benchmark::State& state) {
    if (bilder <= 0) {
      state.SkipWithError("the Qt Quick window did not render a frame");
      return false;
    }
    return umgebung().bereit(state, gesicht());
  }

  QQuickWindow fenster;
  QuickShiftSelect* steuerelement;  // the window's content item owns it
  int bilder = 0;
};

QuickUmgebung& quick() {
  if (!gQuick) gQuick = std::make_unique<QuickUmgebung>(umgebung());
  return *gQuick;
}

// Whether a timed step rendered a frame, on a face that counts them; the counter "frames" gives
// how many it rendered on average.
bool gerendert(benchmark::State& state, const Gesicht& g, int vorher) {
  if (!g.bilder) return true;
  benchmark::Counter& bilder = state.counters["frames"];
  bilder.value += *g.bilder - vorher;
  bilder.flags = benchmark::Counter::kAvgIterations;
  if (*g.bilder > vorher) return true;
  state.SkipWithError("a step rendered no frame");
  return false;
}

// At the resolution the argument names.
void Fensterkopie(benchmark::State& state) {
  const QImage bild = umgebung(static_cast<int>(state.range(0))).panel.s().grab().toImage();
  for (auto _ : state)
    gemessen(state, [&] {
      QImage kopie = bild.copy();
      benchmark::DoNotOptimize(kopie.constBits());
    });
  state.counters["width"] = bild.width();
  state.counters["height"] = bild.height();
}

// Init and Start on a new control whose window has been shown, then the window painted. The
// first control of the process, untimed, pays the toolkit's one-time costs.
void Oeffnen(benchmark::State& state) {
  {
    auto erstes = neuesPanel();
    erstes->initUndStart();
  }
  for (auto _ : state) {
    auto panel = neuesPanel();
    gemessen(state, [&] {
      panel->initUndStart();
      Umgebung::malen();
    });
    if (!offenAufTausend(Innen::kern(panel->s()), *panel)) {
      state.SkipWithError("the control did not open on 1000 shifts without reports");
      break;
    }
  }
}

// A new empty window of the opened control's size, shown, exposed and painted.
void LeeresFenster(benchmark::State& state) {
  QSize groesse;
  {
    auto panel = neuesPanel();
    panel->initUndStart();
    groesse = panel->s().size();
  }
  for (auto _ : state) {
    auto fenster = std::make_unique<QWidget>();
    gemessen(state, [&] {
      fenster->resize(groesse);
      fenster->show();
      Umgebung::malen();
      fenster->repaint();
    });
    fenster.reset();
    QCoreApplication::processEvents();
  }
  state.counters["width"] = groesse.width();
  state.counters["height"] = groesse.height();
}

// One pointer move of a drag on the strip, 3 pixels at a time; every 60 steps the drag is
// released slowly (the strip springs back onto its page) and a new one begins, untimed.
void ziehen(benchmark::State& state, const Gesicht& g) {
  Umgebung& u = umgebung();
  test::Panel& p = u.panel;
  // The key's place is read on the widget face: both faces on page 1 show it alike.
  u.zeige(1);
  u.zeige(g, 1);
  const QPoint anfang = p.tastenMitte(1, 24);
  QPoint hier = anfang;
  int schritte = 0, richtung = 1;
  for (auto _ : state) {
    if (schritte == 0) {
      if (hier != anfang) {
        p.warten(300);
        g.loslassen(hier);
        p.ruhe();
        richtung = -richtung;
      }
      hier = anfang;
      g.druecken(hier);
      hier += QPoint(10 * richtung, 0);  // beyond the 4-pixel threshold: a drag from here on
      g.bewegen(hier);
      schritte = 60;
    }
    p.warten(16);
    hier += QPoint(3 * richtung, 0);
    const float letztesX = Bewegungseinblick::werte(g.kern.b).LetztesX;
    const float streifen = g.o().HauptPic->leftTwips();
    const int bilder = g.bilder ? *g.bilder : 0;
    gemessen(state, [&] {
      g.bewegen(hier);
      Umgebung::malen();
    });
    if (Bewegungseinblick::werte(g.kern.b).LetztesX == letztesX) {
      state.SkipWithError("a pointer move was not a drag step");
      break;
    }
    // Near the strip's ends a move of the finger may move the strip by less than a pixel, which
    // needs no frame.
    if (g.o().HauptPic->leftTwips() != streifen && !gerendert(state, g, bilder)) break;
    --schritte;
  }
  p.warten(300);
  g.loslassen(hier);
  p.ruhe();
}

void Ziehschritt(benchmark::State& state) {
  if (umgebung().bereit(state)) ziehen(state, umgebung().widgets());
}

void QuickZiehschritt(benchmark::State& state) {
  if (quick().bereit(state)) ziehen(state, quick().gesicht());
}

// One tick of the 20 ms motion timer during a glide; a glide that has snapped onto its page is
// followed by a fast swipe back, untimed, so that every timed tick is one of a glide.
void gleiten(benchmark::State& state, Umgebung& u, const Gesicht& g) {
  test::Panel& p = u.panel;
  // The key's place is read on the widget face: both faces on page 1 show it alike.
  u.zeige(1);
  u.zeige(g, 1);
  const QPoint anfang = p.tastenMitte(1, 24);
  int richtung = 1, ticks = 0;
  for (auto _ : state) {
    if (!g.o().TimerBewegung->enabled()) {
      g.druecken(anfang);
      for (int i = 1; i <= 4; ++i) {
        p.warten(10);
        g.bewegen(anfang + QPoint(30 * i * richtung, 0));
      }
      g.loslassen(anfang + QPoint(120 * richtung, 0));
      richtung = -richtung;
      if (!g.o().TimerBewegung->enabled()) {
        state.SkipWithError("a fast swipe did not start a glide");
        break;
      }
    }
    const int bilder = g.bilder ? *g.bilder : 0;
    gemessen(state, [&] {
      p.warten(20);
      Umgebung::malen();
    });
    if (!gerendert(state, g, bilder)) break;
    ++ticks;
  }
  p.ruhe();
  state.counters["ticks"] = ticks;
}

// At the resolution the argument names.
void Gleitschritt(benchmark::State& state) {
  Umgebung& u = umgebung(static_cast<int>(state.range(0)));
  if (u.bereit(state)) gleiten(state, u, u.widgets());
  state.counters["width"] = u.panel.s().width();
}

void QuickGleitschritt(benchmark::State& state) {
  if (quick().bereit(state)) gleiten(state, umgebung(), quick().gesicht());
}

// A tap on a day with nine shifts whose time spans have not been read yet: the days are taken in
// turn, oldest first, page by page; when all have been tapped, Init reads the archive afresh
// (untimed). The turn goes on across the runs of this function: a tap on the day already chosen
// does nothing, and a new Start keeps the choice, so a new run must not begin on the last day.
void ErsterTipp(benchmark::State& state) {
  Umgebung& u = umgebung();
  if (!u.bereit(state)) return;
  test::Panel& p = u.panel;
  const std::size_t anzahl = u.archiv.tage.size();
  static std::size_t naechster = anzahl;
  const auto weiter = [&] {
    while (naechster < anzahl && u.archiv.tage[naechster].schichten != 9) ++naechster;
  };
  for (auto _ : state) {
    weiter();
    if (naechster == anzahl) {
      p.init();
      p.start();
      naechster = 0;
      weiter();
    }
    const Tag& tag = u.archiv.tage[naechster++];
    u.zeige(tag.seite);
    const QPoint wo = p.tastenMitte(tag.seite, tag.taste);
    const int vorher = u.zaehler->gelesen;
    gemessen(state, [&] {
      p.tippen(wo);
      Umgebung::malen();
    });
    if (u.zaehler->gelesen - vorher != 9 || Innen::kalender(p.s()).TagesAnzahl() != 9) {
      state.SkipWithError("a first tap did not read nine time spans");
      break;
    }
  }
}

// Taps that alternate between two days of page 1 whose time spans have been read (a tap on the
// day already chosen does nothing, so the same day twice would not be a tap on a day).
void WiederholterTipp(benchmark::State& state) {
  Umgebung& u = umgebung();
  if (!u.bereit(state)) return;
  test::Panel& p = u.panel;
  u.zeige(1);
  std::vector<QPoint> tage;
  for (const Tag& t : u.archiv.tage)
    if (t.seite == 1 && t.schichten == 9 && tage.size() < 2) tage.push_back(p.tastenMitte(1, t.taste));
  for (const QPoint& t : tage) p.tippen(t);
  std::size_t i = 0;
  for (auto _ : state) {
    const int vorher = u.zaehler->gelesen;
    const QPoint wo = tage[i++ % 2];
    gemessen(state, [&] {
      p.tippen(wo);
      Umgebung::malen();
    });
    if (u.zaehler->gelesen != vorher || Innen::kalender(p.s()).TagesAnzahl() != 9) {
      state.SkipWithError("a repeated tap read a file or listed other than nine shifts");
      break;
    }
  }
}

// The whole control painted afresh, every child, into a picture of it: a true full frame.
void Vollbild(benchmark::State& state) {
  Umgebung& u = umgebung();
  if (!u.bereit(state)) return;
  u.zeige(1);
  for (auto _ : state)
    gemessen(state, [&] {
      const QPixmap bild = u.panel.s().grab();
      benchmark::DoNotOptimize(bild.cacheKey());
    });
}


// The peak resident size after 1000 openings (Init + Start, then what the event loop would do
// next: pending events and deferred deletions) of one control against the peak after its first.
void tausendOeffnungen() {
  auto panel = neuesPanel();
  const auto oeffnen = [&] {
    // The stand-in for the host's name service records every name asked for: that record is the
    // harness's, not the control's.
    panel->dateinamen.gefragt.clear();
    panel->initUndStart();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Umgebung::malen();
  };
  oeffnen();
  const long erste = test::spitzeKiB();
  for (int i = 2; i <= 1000; ++i) oeffnen();
  const long danach = test::spitzeKiB();
  const double zuwachs = static_cast<double>(danach - erste) / 1024;
  std::printf("peak RSS after 1000 Init + Start %8.1f MiB - after the first %8.1f MiB = %+5.1f MiB"
              "   goal <= +1 MiB (%s)\n\n",
              static_cast<double>(danach) / 1024, static_cast<double>(erste) / 1024, zuwachs,
              zuwachs <= 1 ? "met" : "MISSED");
}

constexpr int kAufloesungen[] = {800, 1024, 1920};

void registrieren() {
  using benchmark::RegisterBenchmark;
  // Those that build their own controls first; see gUmgebung.
  RegisterBenchmark("Oeffnen", Oeffnen)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);
  RegisterBenchmark("LeeresFenster", LeeresFenster)->UseManualTime()->Unit(benchmark::kMillisecond);
  RegisterBenchmark("Fensterkopie", Fensterkopie)->Arg(1280)->UseManualTime()->Unit(benchmark::kMicrosecond);
  RegisterBenchmark("Vollbild", Vollbild)->UseManualTime()->Unit(benchmark::kMicrosecond);
  RegisterBenchmark("Ziehschritt", Ziehschritt)->UseManualTime()->Unit(benchmark::kMicrosecond);
  RegisterBenchmark("Gleitschritt", Gleitschritt)->Arg(1280)->UseManualTime()->Unit(benchmark::kMicrosecond);
  RegisterBenchmark("ErsterTipp", ErsterTipp)->UseManualTime()->Unit(benchmark::kMicrosecond);
  RegisterBenchmark("WiederholterTipp", WiederholterTipp)->UseManualTime()->Unit(benchmark::kMicrosecond);
  // The Qt Quick face after the widget rows at 1280: its window is not there while they run.
  RegisterBenchmark("QuickZiehschritt", QuickZiehschritt)->UseManualTime()->Unit(benchmark::kMicrosecond);
  RegisterBenchmark("QuickGleitschritt", QuickGleitschritt)->UseManualTime()->Unit(benchmark::kMicrosecond);
  // The other resolutions last, each with its own window copy: each replaces the panel.
  for (int a : kAufloesungen) {
    RegisterBenchmark("Fensterkopie", Fensterkopie)->Arg(a)->UseManualTime()->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("Gleitschritt", Gleitschritt)->Arg(a)->UseManualTime()->Unit(benchmark::kMicrosecond);
  }
}

}  // namespace

}  // namespace pym::bench

int main(int argc, char** argv) {
  using namespace pym::bench;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // A Qt Quick window renders on the platform's update request, which waits 5 ms by default: with
  // none, the frame a step asks for comes with the step's pending events, as a widget's does.
  qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
  QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
  int runden = 5;
  bool instruktionen = true;
  std::vector<char*> argumente;
  for (int i = 0; i < argc; ++i) {
    if (std::strncmp(argv[i], "--runden=", 9) == 0)
      runden = std::atoi(argv[i] + 9);
    else if (std::strcmp(argv[i], "--ohne-instruktionen") == 0)
      instruktionen = false;
    else
      argumente.push_back(argv[i]);
  }
  if (runden < 1) return 2;
  int n = static_cast<int>(argumente.size());
  argumente.push_back(nullptr);
  ohneBekannteWarnungen();
  QApplication app(n, argumente.data());
  benchmark::Initialize(&n, argumente.data());
  if (benchmark::ReportUnrecognizedArguments(n, argumente.data())) return 1;
  registrieren();
  Sammler s;
  const bool gezaehlt = std::getenv("SHIFTSELECT_SCHRITTE") != nullptr;
  if (!gezaehlt) tausendOeffnungen();
  for (int r = 0; r < (gezaehlt ? 1 : runden); ++r) {
    benchmark::RunSpecifiedBenchmarks(&s);
    gQuick.reset();
    gUmgebung.reset();
  }
  if (schritteMelden()) return 0;
  if (instruktionen) {
    std::vector<std::string> namen = {"Oeffnen",          "LeeresFenster", "Fensterkopie/1280",
                                      "Vollbild",         "Ziehschritt",   "Gleitschritt/1280",
                                      "ErsterTipp",       "WiederholterTipp", "QuickZiehschritt",
                                      "QuickGleitschritt"};
    for (int a : kAufloesungen) {
      namen.push_back("Fensterkopie/" + std::to_string(a));
      namen.push_back("Gleitschritt/" + std::to_string(a));
    }
    s.setInstruktionen(instruktionenZaehlen(argv[0], namen));
  }
  std::printf("\nper step: instructions (callgrind), and ms (median of %d rounds); figure / reference ="
              " ratio,\ntimes as the median of the per-round ratios (their minimum beside it); wall time"
              " and CPU time of the process\n", runden);
  std::printf("reference: one copy of the window's pixels (Fensterkopie) at the same resolution, unless named\n");
  s.zeile("glide tick", "Gleitschritt/1280", "Fensterkopie/1280", {2, 2});
  s.zeile("drag step", "Ziehschritt", "Fensterkopie/1280", {2, 2});
  for (int a : kAufloesungen) {
    const std::string k = std::to_string(a);
    const std::string was = "glide tick at " + k;
    s.zeile(was.c_str(), "Gleitschritt/" + k, "Fensterkopie/" + k, {});
  }
  s.zeile("glide tick, Qt Quick face", "QuickGleitschritt", "Fensterkopie/1280", {});
  s.zeile("drag step, Qt Quick face", "QuickZiehschritt", "Fensterkopie/1280", {});
  s.zeile("glide tick, Quick / Widgets face", "QuickGleitschritt", "Gleitschritt/1280", {2, 1.5});
  s.zeile("drag step, Quick / Widgets face", "QuickZiehschritt", "Ziehschritt", {2, 1.5});
  s.zeile("full frame (grab of the control)", "Vollbild", "Fensterkopie/1280", {0, 4});
  s.zeile("repeated day tap (none read)", "WiederholterTipp", "Fensterkopie/1280", {6, 0});
  s.zeile("first day tap (9 spans read)", "ErsterTipp", "Fensterkopie/1280", {});
  s.zeile("Init + Start + paint / empty window", "Oeffnen", "LeeresFenster", {});
  benchmark::Shutdown();
  return 0;
}
