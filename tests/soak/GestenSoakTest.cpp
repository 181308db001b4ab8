#include <gtest/gtest.h>

#include <string>

#include "Gestenfolge.h"
#include "support/Saaten.h"

namespace pym::test::soak {
namespace {

struct Saat {
  std::uint64_t saat;
  std::uint32_t startTick;
};
void PrintTo(const Saat& s, std::ostream* os) { *os << s.saat << "@" << s.startTick; }

// Events per seed: SHIFTSELECT_SOAK_EVENTS, else a fixed number that keeps each run of the
// sanitizer build well under a minute.
int ereignisse() { return AnzahlAus("SHIFTSELECT_SOAK_EVENTS", 2500); }

// SHIFTSELECT_SOAK_SEEDS lists seeds and ranges; without it, a fixed set.
std::vector<Saat> saaten() {
  std::vector<Saat> s;
  for (const std::uint64_t n : SaatenAus("SHIFTSELECT_SOAK_SEEDS", "1-24,20240520")) s.push_back({n, 0});
  return s;
}

void spielen(const Saat& s, Gesehen& g) {
  std::vector<Ereignis> f = folge(s.saat, ereignisse());
  // A run that starts the clock late opens with a drag that turns 15 ms before the counter's
  // boundary and is released 5 ms after it.
  if (s.startTick != 0)
    f.insert(f.begin(), {{Art::DrueckenTaste, 0, 17}, {Art::Bewegen, 30, 0, 10}, {Art::Bewegen, 30, 0, 10},
                         {Art::Bewegen, 30, 0, 10}, {Art::Loslassen}, {Art::Ruhe}});
  const auto v = abspielen(f, s.startTick, &g);
  if (!v) return;
  f.resize(v->ereignis + 1);
  // The shorter sequence must fail the same way: the same text up to its first figure or quote.
  const auto art = [](const std::string& was) { return was.substr(0, was.find_first_of("0123456789\"")); };
  const auto scheitert = [&](const auto& h) {
    const auto w = abspielen(h, s.startTick);
    return w && art(w->was) == art(v->was);
  };
  const std::vector<Ereignis> kurz = verkuerzen(f, scheitert);
  std::string text;
  for (const Ereignis& e : kurz) text += "  " + beschreibung(e) + "\n";
  FAIL() << "seed " << s.saat << ", after event " << v->ereignis + 1 << " (" << beschreibung(f[v->ereignis])
         << "): " << v->was
         << "\nshortest sequence found (" << kurz.size() << " events), ending in: "
         << abspielen(kurz, s.startTick).value_or(Verletzung{0, "?"}).was << "\n" << text;
}

class GestenSoak : public ::testing::TestWithParam<Saat> {};

TEST_P(GestenSoak, TheHostReceivesAndSeesWhatTheModelSays) {
  Gesehen g;
  spielen(GetParam(), g);
  RecordProperty("glides", g.gleitenVorhergesagt);
  RecordProperty("ergebnisse", g.ergebnisse);
  RecordProperty("lists", g.listen);
}

INSTANTIATE_TEST_SUITE_P(Seeds, GestenSoak, ::testing::ValuesIn(saaten()));

// The tick counter starts just before its 2^31 and its 2^32 boundary, so drags turn on one side of
// it and are released on the other.
class GestenSoakUeberDieGrenze : public ::testing::TestWithParam<Saat> {};

TEST_P(GestenSoakUeberDieGrenze, ReleasesAcrossTheTickBoundaryAreAsFastAsAnyOther) {
  Gesehen g;
  spielen(GetParam(), g);
  EXPECT_GT(g.ueberDieGrenze, 0) << "no drag was released across the boundary";
}

INSTANTIATE_TEST_SUITE_P(Seeds, GestenSoakUeberDieGrenze,
                         ::testing::Values(Saat{31, 0x80000000U - 25}, Saat{32, 0U - 25}));

TEST(Verkuerzen, KeepsOnlyTheEventsTheFailureNeeds) {
  // Fails when an Esc comes before an OK that is followed by a settle, anything between.
  const auto scheitert = [](const std::vector<Ereignis>& g) {
    int stufe = 0;
    for (const Ereignis& e : g) {
      if (stufe == 0 && e.art == Art::Esc) stufe = 1;
      else if (stufe == 1 && e.art == Art::Ok) stufe = 2;
      else if (stufe == 2 && e.art == Art::Ruhe) return true;
    }
    return false;
  };
  std::vector<Ereignis> f = folge(7, 300);
  f.insert(f.begin() + 40, {Art::Esc});
  f.insert(f.begin() + 150, {Art::Ok});
  f.push_back({Art::Ruhe});
  ASSERT_TRUE(scheitert(f));
  const auto kurz = verkuerzen(f, scheitert);
  ASSERT_EQ(kurz.size(), 3U);
  EXPECT_EQ(kurz[0].art, Art::Esc);
  EXPECT_EQ(kurz[1].art, Art::Ok);
  EXPECT_EQ(kurz[2].art, Art::Ruhe);
}

TEST(Folge, TheSameSeedGivesTheSameSequence) {
  const auto a = folge(5, 500), b = folge(5, 500), c = folge(6, 500);
  const auto gleich = [](const auto& x, const auto& y) {
    return std::equal(x.begin(), x.end(), y.begin(), y.end(), [](const Ereignis& p, const Ereignis& q) {
      return p.art == q.art && p.a == q.a && p.b == q.b && p.c == q.c;
    });
  };
  EXPECT_TRUE(gleich(a, b));
  EXPECT_FALSE(gleich(a, c));
}

}  // namespace
}  // namespace pym::test::soak
