// Virtual time (timers at their interval, a timer stopping itself, running until rest) and the
// real time source's fixed date and timers.
#include <gtest/gtest.h>

#include <QDate>
#include <QTest>

#include "platform/qtgui/QtZeitquelle.h"
#include "platform/virtuell/VirtuelleZeit.h"

namespace pym {
namespace {

TEST(VirtuelleZeit, TimersFireAtEveryMultipleOfTheirIntervalInTimeOrder) {
  VirtuelleZeit zeit;
  auto a = zeit.neuerZeitgeber(), b = zeit.neuerZeitgeber();
  std::vector<std::pair<char, std::uint32_t>> log;
  a->setInterval(20);
  b->setInterval(30);
  a->Timer = [&] { log.emplace_back('a', zeit.GetTickCount()); };
  b->Timer = [&] { log.emplace_back('b', zeit.GetTickCount()); };
  a->setEnabled(true);
  zeit.vergehen(10);
  b->setEnabled(true);  // counts from now: 40, 70
  zeit.vergehen(65);
  const std::vector<std::pair<char, std::uint32_t>> erwartet = {
      {'a', 20}, {'b', 40}, {'a', 40}, {'a', 60}, {'b', 70}};
  // At 40 both are due; the one due first by its own schedule is not defined, so compare as sets
  // of times per timer and the overall order of times.
  ASSERT_EQ(log.size(), erwartet.size());
  for (std::size_t i = 1; i < log.size(); ++i) EXPECT_LE(log[i - 1].second, log[i].second);
  auto zeiten = [&](char t) {
    std::vector<std::uint32_t> z;
    for (auto& [n, ms] : log)
      if (n == t) z.push_back(ms);
    return z;
  };
  EXPECT_EQ(zeiten('a'), (std::vector<std::uint32_t>{20, 40, 60}));
  EXPECT_EQ(zeiten('b'), (std::vector<std::uint32_t>{40, 70}));
  EXPECT_EQ(zeit.GetTickCount(), 75U);
}

TEST(VirtuelleZeit, ATimerDisablingItselfInItsTickFiresNoMore) {
  VirtuelleZeit zeit;
  auto t = zeit.neuerZeitgeber();
  t->setInterval(20);
  int ticks = 0;
  t->Timer = [&] {
    if (++ticks == 3) t->setEnabled(false);
  };
  t->setEnabled(true);
  zeit.vergehen(1000);
  EXPECT_EQ(ticks, 3);
  EXPECT_FALSE(t->enabled());
  // Enabled again, it counts its interval from that moment.
  t->setEnabled(true);
  zeit.vergehen(19);
  EXPECT_EQ(ticks, 3);
  zeit.vergehen(1);
  EXPECT_EQ(ticks, 4);
}

TEST(VirtuelleZeit, UntilRestStopsWhenTheLastTimerIsOffOrAtTheLimit) {
  VirtuelleZeit zeit;
  auto t = zeit.neuerZeitgeber();
  t->setInterval(20);
  int ticks = 0;
  t->Timer = [&] {
    if (++ticks == 5) t->setEnabled(false);
  };
  t->setEnabled(true);
  EXPECT_TRUE(zeit.bisRuhe(10000));
  EXPECT_EQ(ticks, 5);
  EXPECT_EQ(zeit.GetTickCount(), 100U);

  t->Timer = [] {};
  t->setEnabled(true);
  EXPECT_FALSE(zeit.bisRuhe(500));
  EXPECT_TRUE(zeit.einZeitgeberAn());
  EXPECT_EQ(zeit.GetTickCount(), 600U);
}

TEST(VirtuelleZeit, TheCounterWrapsAt32BitsAndTimersKeepTheirPace) {
  VirtuelleZeit zeit;
  zeit.vergehen(7);
  zeit.setTickCount(0xFFFFFFC0U);  // 64 ms before the wrap
  EXPECT_EQ(zeit.GetTickCount(), 0xFFFFFFC0U);
  auto t = zeit.neuerZeitgeber();
  t->setInterval(20);
  std::vector<std::uint32_t> log;
  t->Timer = [&] { log.push_back(zeit.GetTickCount()); };
  t->setEnabled(true);
  zeit.vergehen(100);
  EXPECT_EQ(log, (std::vector<std::uint32_t>{0xFFFFFFD4U, 0xFFFFFFE8U, 0xFFFFFFFCU, 16, 36}));
  EXPECT_EQ(zeit.GetTickCount(), 36U);
  zeit.vergehen(20);
  EXPECT_EQ(log.size(), 6U);  // still firing after the wrap
}

TEST(VirtuelleZeit, DoEventsRunsTheOwnersEventHandling) {
  int aufrufe = 0;
  VirtuelleZeit zeit(Datum{2026, 3, 14}, [&] { ++aufrufe; });
  zeit.DoEvents();
  EXPECT_EQ(aufrufe, 1);
  EXPECT_EQ(zeit.heute(), (Datum{2026, 3, 14}));
}

TEST(QtZeitquelle, FixedDateOrTheSystemDate) {
  EXPECT_EQ(QtZeitquelle(Datum{2024, 2, 29}).heute(), (Datum{2024, 2, 29}));
  const QDate vorher = QDate::currentDate();
  const Datum d = QtZeitquelle().heute();
  const QDate nachher = QDate::currentDate();
  const QDate q(d.jahr, d.monat, d.tag);
  EXPECT_TRUE(q == vorher || q == nachher);
}

TEST(QtZeitquelle, TimerTicksThroughTheEventLoopAndCanStopItselfInItsTick) {
  QtZeitquelle zeit;
  auto t = zeit.neuerZeitgeber();
  int ticks = 0;
  t->Timer = [&] {
    if (++ticks == 2) t->setEnabled(false);
  };
  t->setInterval(1);
  t->setEnabled(true);
  EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 2; }, 10000));
  EXPECT_FALSE(t->enabled());
  for (int i = 0; i < 5; ++i) zeit.DoEvents();
  EXPECT_EQ(ticks, 2);
}

}  // namespace
}  // namespace pym
