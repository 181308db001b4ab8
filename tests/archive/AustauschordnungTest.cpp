#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <random>
#include <utility>
#include <vector>

#include "archive/Austauschordnung.h"

namespace pym {
namespace {

struct Eintrag {
  std::uint64_t schluessel;
  std::size_t herkunft;  // the entry's index before the pass
};

// The pass as the rule states it, exchanging whole entries: the oracle.
std::vector<std::size_t> austauschen(const std::vector<std::uint64_t>& s) {
  std::vector<Eintrag> e;
  for (std::size_t k = 0; k < s.size(); ++k) e.push_back({s[k], k});
  for (std::size_t i = 0; i < e.size(); ++i)
    for (std::size_t j = i; j < e.size(); ++j)
      if (e[i].schluessel > e[j].schluessel) std::swap(e[i], e[j]);
  std::vector<std::size_t> o;
  for (const Eintrag& x : e) o.push_back(x.herkunft);
  return o;
}

TEST(Austauschordnung, GivesThePassOrderOnTablesWithManyEqualKeys) {
  std::mt19937 zufall(20240513);
  // Sizes up to past the table's 1000; few distinct keys, so most entries have equals.
  for (const std::size_t n : {0, 1, 2, 3, 5, 8, 13, 40, 100, 333, 1000, 1200}) {
    for (const std::uint64_t verschiedene : {1, 2, 3, 7, 30, 1000}) {
      for (int lauf = 0; lauf < 4; ++lauf) {
        std::uniform_int_distribution<std::uint64_t> w(0, verschiedene - 1);
        std::vector<std::uint64_t> s(n);
        for (auto& x : s) x = w(zufall);
        ASSERT_EQ(Austauschordnung(s), austauschen(s)) << n << " entries, " << verschiedene << " keys";
      }
    }
  }
}

TEST(Austauschordnung, GivesThePassOrderOnOrderedAndReversedRunsWithTies) {
  // Listings often come newest first or oldest first, in runs of a day's shifts.
  for (const std::size_t n : {2, 9, 64, 1000}) {
    std::vector<std::uint64_t> auf(n), ab(n), saege(n);
    for (std::size_t k = 0; k < n; ++k) {
      auf[k] = k / 3;
      ab[k] = (n - k) / 3;
      saege[k] = k % 5;
    }
    EXPECT_EQ(Austauschordnung(auf), austauschen(auf));
    EXPECT_EQ(Austauschordnung(ab), austauschen(ab));
    EXPECT_EQ(Austauschordnung(saege), austauschen(saege));
  }
}

TEST(Austauschordnung, ReordersEqualKeysAsThePassDoes) {
  // Two equal entries ahead of a smaller one change places: the pass is not a stable sort.
  EXPECT_EQ(Austauschordnung({5, 5, 1}), (std::vector<std::size_t>{2, 1, 0}));
  EXPECT_EQ(Austauschordnung({5, 5}), (std::vector<std::size_t>{0, 1}));
}

// The table's two passes: by date, then by number among equal dates. On a table sorted by date the
// second is the first pass on (date, number), which is how the scan uses this.
TEST(Austauschordnung, TwoPassesOfTheScanGiveTheirOrder) {
  std::mt19937 zufall(77);
  for (int lauf = 0; lauf < 30; ++lauf) {
    const std::size_t n = 1 + zufall() % 1000;
    std::uniform_int_distribution<std::uint32_t> tag(0, 1 + zufall() % 40), nummer(0, 1 + zufall() % 4);
    std::vector<std::pair<std::uint32_t, std::uint32_t>> e(n);
    for (auto& x : e) x = {tag(zufall), nummer(zufall)};

    std::vector<std::size_t> erwartet(n);
    std::iota(erwartet.begin(), erwartet.end(), std::size_t{0});
    for (std::size_t i = 0; i < n; ++i)
      for (std::size_t j = i; j < n; ++j)
        if (e[erwartet[i]].first > e[erwartet[j]].first) std::swap(erwartet[i], erwartet[j]);
    for (std::size_t i = 0; i < n; ++i)
      for (std::size_t j = i; j < n; ++j)
        if (e[erwartet[i]].first == e[erwartet[j]].first && e[erwartet[i]].second > e[erwartet[j]].second)
          std::swap(erwartet[i], erwartet[j]);

    std::vector<std::uint64_t> s(n);
    for (std::size_t k = 0; k < n; ++k) s[k] = e[k].first;
    const std::vector<std::size_t> erste = Austauschordnung(s);
    for (std::size_t k = 0; k < n; ++k)
      s[k] = std::uint64_t{e[erste[k]].first} << 32 | e[erste[k]].second;
    const std::vector<std::size_t> zweite = Austauschordnung(s);
    std::vector<std::size_t> ergebnis(n);
    for (std::size_t k = 0; k < n; ++k) ergebnis[k] = erste[zweite[k]];
    ASSERT_EQ(ergebnis, erwartet) << "run " << lauf;
  }
}

}  // namespace
}  // namespace pym
