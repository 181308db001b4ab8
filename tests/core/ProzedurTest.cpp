#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Prozedur.h"

namespace pym {
namespace {

struct Bericht {
  int nummer;
  std::string beschreibung, quelle, prozedur;
};
std::vector<Bericht> berichte;

void aufzeichnen(const Laufzeitfehler& f, const std::string& prozedur) {
  berichte.push_back({f.nummer(), f.beschreibung(), f.quelle(), prozedur});
}

// Puts a recording hook in place of whatever the program set, and the old one back afterwards.
class ProzedurTest : public ::testing::Test {
 protected:
  void SetUp() override {
    vorher_ = ProzedurMeldeweg();
    ProzedurMeldeweg() = &aufzeichnen;
    berichte.clear();
  }
  void TearDown() override { ProzedurMeldeweg() = vorher_; }

 private:
  Meldeweg vorher_ = nullptr;
};

TEST_F(ProzedurTest, EachKindOfFailureReachesTheHookAsItsRunTimeError) {
  struct Fall {
    void (*schritt)();
    int nummer;
    std::string beschreibung;
  };
  const std::vector<Fall> faelle = {
      {[] { throw Laufzeitfehler::PfadNichtGefunden(); }, 76, "Path not found"},
      {[] { throw std::bad_alloc(); }, 7, "Out of memory"},
      {[] { throw std::out_of_range("vector"); }, 5,
       "Invalid procedure call or argument: vector"},
      {[] { throw 42; }, 5, "Invalid procedure call or argument"},
  };
  Prozedur p("SchichtenErfassen");
  for (const Fall& f : faelle) {
    berichte.clear();
    EXPECT_FALSE(p(f.schritt));
    ASSERT_EQ(berichte.size(), 1u) << f.beschreibung;
    EXPECT_EQ(berichte[0].nummer, f.nummer);
    EXPECT_EQ(berichte[0].beschreibung, f.beschreibung);
    EXPECT_EQ(berichte[0].quelle, kFehlerQuelle);
    EXPECT_EQ(berichte[0].prozedur, "SchichtenErfassen");
  }
}

TEST_F(ProzedurTest, TheProgressFollowsTheNameOnceSetEvenWhenEmpty) {
  Prozedur p("InitSequenz");
  p.setFortschritt("");
  p([] { throw Laufzeitfehler::Ueberlauf(); });
  p.setFortschritt("Bilder");
  p([] { throw Laufzeitfehler::Ueberlauf(); });
  ASSERT_EQ(berichte.size(), 2u);
  EXPECT_EQ(berichte[0].prozedur, "InitSequenz # ");
  EXPECT_EQ(berichte[1].prozedur, "InitSequenz # Bilder");
}

TEST_F(ProzedurTest, AHookThatThrowsOrNoHookLeavesTheStepFailedAndTheNextOneRuns) {
  for (const Meldeweg weg : {Meldeweg{[](const Laufzeitfehler&, const std::string&) {
                               throw std::runtime_error("log full");
                             }},
                             Meldeweg{nullptr}}) {
    ProzedurMeldeweg() = weg;
    Prozedur p("Lesen");
    int gelaufen = 0;
    EXPECT_FALSE(p([] { throw Laufzeitfehler::GeraeteFehler(); }));
    EXPECT_TRUE(p([&] { ++gelaufen; }));
    EXPECT_EQ(gelaufen, 1);
  }
  EXPECT_TRUE(berichte.empty());
}

}  // namespace
}  // namespace pym
