#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "Gestenfolge.h"

namespace pym::test::soak {
namespace {

// Events per seed: a few thousand on every run; SHIFTSELECT_SOAK_EVENTS asks for a longer soak.
int ereignisse() {
  const char* n = std::getenv("SHIFTSELECT_SOAK_EVENTS");
  return n ? std::max(1, std::atoi(n)) : 2500;
}

class GestenSoak : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(GestenSoak, InvariantsHoldThroughoutARandomSession) {
  std::vector<Ereignis> f = folge(GetParam(), ereignisse());
  const auto v = abspielen(f);
  if (!v) return;
  f.resize(v->ereignis + 1);
  const std::vector<Ereignis> kurz = verkuerzen(f, [](const auto& g) { return abspielen(g).has_value(); });
  std::string text;
  for (const Ereignis& e : kurz) text += "  " + beschreibung(e) + "\n";
  FAIL() << "seed " << GetParam() << ", after event " << v->ereignis + 1 << ": " << v->was
         << "\nshortest sequence found (" << kurz.size() << " events), ending in: "
         << abspielen(kurz).value_or(Verletzung{0, "?"}).was << "\n" << text;
}

INSTANTIATE_TEST_SUITE_P(Saaten, GestenSoak, ::testing::Values(1, 2, 3, 20240520));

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
      return p.art == q.art && p.a == q.a && p.b == q.b;
    });
  };
  EXPECT_TRUE(gleich(a, b));
  EXPECT_FALSE(gleich(a, c));
}

}  // namespace
}  // namespace pym::test::soak
