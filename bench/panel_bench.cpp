// The control in process at 1280 pixels with 1000 shifts (offscreen, virtual time, real pointer
// events through the window): opening, one drag step, one glide tick, a full frame and day taps,
// each in wall time and in CPU time of the whole process, against references measured in the same
// run: a new empty window of the control's size shown and painted, and one copy of the window's
// pixels. A step is timed with the painting it causes, as the window gets it (the pending events
// delivered), and nothing more; the full frame is grab() of the control, every child painted.
//
//   panel_bench [--benchmark_filter=...] [--benchmark_repetitions=N]
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <cstdio>
#include <memory>

#include "Uhren.h"
#include "Sammler.h"
#include "Tausend.h"
#include "calendar/Kalender.h"
#include "calendar/Oberflaeche.h"
#include "motion/Bewegung.h"
#include "support/Panel.h"

namespace pym::bench {

namespace {

// The file system of the panel, counting the lines it reads: a first tap must read nine time
// spans and a repeated one none, or the figure measures something else.
class ZaehlendesDateisystem : public Dateisystem {
 public:
  explicit ZaehlendesDateisystem(Dateisystem& echt) : echt_(echt) {}
  void regulaereDateien(const std::string& ordner, const JeDatei& je) override {
    echt_.regulaereDateien(ordner, je);
  }
  std::optional<std::string> zeile(const std::string& pfad, int nummer, std::size_t max) override {
    ++gelesen;
    return echt_.zeile(pfad, nummer, max);
  }
  int gelesen = 0;

 private:
  Dateisystem& echt_;
};

bool offenAufTausend(const test::Panel& panel);

// A started panel on the archive of 1000 shifts, its window painted once.
struct Umgebung {
  Umgebung() : panel(test::PanelOptionen{1280, kHeute}), archiv(tausendSchichtenSchreiben(panel.wurzel)) {
    zaehler = std::make_unique<ZaehlendesDateisystem>(*dienste().dateisystem);
    dienste().dateisystem = zaehler.get();
    panel.initUndStart();
    QCoreApplication::processEvents();
  }
  const Oberflaeche& o() const { return Innen::oberflaeche(panel.s()); }
  bool bereit(benchmark::State& state) {
    if (!offenAufTausend(panel)) {
      state.SkipWithError("the control did not open on 1000 shifts without reports");
      return false;
    }
    return true;
  }
  void zeige(int seite) {
    while (!panel.zentriert(seite)) {
      const int jetzt = panel.mittigeSeite();
      if (jetzt == 0 || jetzt == seite) break;
      if (jetzt < seite)
        o().TasteZurueck(100 * jetzt).Click();
      else
        o().TasteVor(100 * jetzt).Click();
      panel.ruhe();
    }
  }
  // Delivers what a step left pending, its painting among it, as the event loop would next.
  static void malen() { QCoreApplication::processEvents(); }

  test::Panel panel;
  TausendSchichten archiv;
  std::unique_ptr<ZaehlendesDateisystem> zaehler;
};

// Made on first use, after the benchmarks that build controls of their own (a panel sets the
// process's host services and resets the global state when it goes); gone before the application.
std::unique_ptr<Umgebung> gUmgebung;
Umgebung& umgebung() {
  if (!gUmgebung) gUmgebung = std::make_unique<Umgebung>();
  return *gUmgebung;
}

// A new control on a new archive of 1000 shifts, shown and painted once, not yet initialised.
std::unique_ptr<test::Panel> neuesPanel() {
  auto panel = std::make_unique<test::Panel>(test::PanelOptionen{1280, kHeute});
  tausendSchichtenSchreiben(panel->wurzel);
  QCoreApplication::processEvents();
  return panel;
}

bool offenAufTausend(const test::Panel& panel) {
  return Innen::kalender(panel.s()).schichten.SchichtAnzahl == 1000 && panel.berichte.empty();
}

void Fensterkopie(benchmark::State& state) {
  const QImage bild = umgebung().panel.s().grab().toImage();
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
    if (!offenAufTausend(*panel)) {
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
void Ziehschritt(benchmark::State& state) {
  Umgebung& u = umgebung();
  if (!u.bereit(state)) return;
  test::Panel& p = u.panel;
  u.zeige(1);
  const QPoint anfang = p.tastenMitte(1, 24);
  QPoint hier = anfang;
  int schritte = 0, richtung = 1;
  for (auto _ : state) {
    if (schritte == 0) {
      if (hier != anfang) {
        p.warten(300);
        p.loslassen(hier);
        p.ruhe();
        richtung = -richtung;
      }
      hier = anfang;
      p.druecken(hier);
      hier += QPoint(10 * richtung, 0);  // beyond the 4-pixel threshold: a drag from here on
      p.bewegen(hier);
      schritte = 60;
    }
    p.warten(16);
    hier += QPoint(3 * richtung, 0);
    const float letztesX = Innen::bewegung(u.panel.s()).LetztesX;
    gemessen(state, [&] {
      p.bewegen(hier);
      Umgebung::malen();
    });
    if (Innen::bewegung(u.panel.s()).LetztesX == letztesX) {
      state.SkipWithError("a pointer move was not a drag step");
      break;
    }
    --schritte;
  }
  p.warten(300);
  p.loslassen(hier);
  p.ruhe();
}

// One tick of the 20 ms motion timer during a glide; a glide that has snapped onto its page is
// followed by a fast swipe back, untimed, so that every timed tick is one of a glide.
void Gleitschritt(benchmark::State& state) {
  Umgebung& u = umgebung();
  if (!u.bereit(state)) return;
  test::Panel& p = u.panel;
  u.zeige(1);
  const QPoint anfang = p.tastenMitte(1, 24);
  int richtung = 1, ticks = 0;
  for (auto _ : state) {
    if (!u.o().TimerBewegung->enabled()) {
      p.druecken(anfang);
      for (int i = 1; i <= 4; ++i) {
        p.warten(10);
        p.bewegen(anfang + QPoint(30 * i * richtung, 0));
      }
      p.loslassen(anfang + QPoint(120 * richtung, 0));
      richtung = -richtung;
      if (!u.o().TimerBewegung->enabled()) {
        state.SkipWithError("a fast swipe did not start a glide");
        break;
      }
    }
    gemessen(state, [&] {
      p.warten(20);
      Umgebung::malen();
    });
    ++ticks;
  }
  p.ruhe();
  state.counters["ticks"] = ticks;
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
    if (u.zaehler->gelesen - vorher != 9 || Innen::kalender(p.s()).TagesAnzahl != 9) {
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
    if (u.zaehler->gelesen != vorher || Innen::kalender(p.s()).TagesAnzahl != 9) {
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

// Those that build their own controls first; see gUmgebung.
BENCHMARK(Oeffnen)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(LeeresFenster)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Fensterkopie)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(Vollbild)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(Ziehschritt)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(Gleitschritt)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(ErsterTipp)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(WiederholterTipp)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace pym::bench

int main(int argc, char** argv) {
  using namespace pym::bench;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  Sammler s;
  benchmark::RunSpecifiedBenchmarks(&s);
  gUmgebung.reset();
  std::printf("\nms per step (median), figure / reference = ratio; wall time and CPU time of the process\n");
  std::printf("reference: one copy of the window's pixels (Fensterkopie), unless named\n");
  s.zeile("glide tick", "Gleitschritt", "Fensterkopie", 2);
  s.zeile("drag step", "Ziehschritt", "Fensterkopie", 2);
  s.zeile("full frame (grab of the control)", "Vollbild", "Fensterkopie", 4);
  s.zeile("repeated day tap (none read)", "WiederholterTipp", "Fensterkopie", 6);
  s.zeile("first day tap (9 spans read)", "ErsterTipp", "Fensterkopie", 0);
  s.zeile("Init + Start + paint / empty window", "Oeffnen", "LeeresFenster", 0);
  benchmark::Shutdown();
  return 0;
}
