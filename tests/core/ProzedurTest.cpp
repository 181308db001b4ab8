/*
 * Checks how a Prozedur runs its steps: a callable that throws makes the call return false, and
 * the failure reaches the Meldeweg given to the constructor as a Laufzeitfehler together with the
 * procedure's name. Aufzeichnung copies each report into a vector, which the tests read back after
 * the step.
 */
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

struct Aufzeichnung final : Meldeweg {
  void melde(const Laufzeitfehler& f, const std::string& prozedur) override {
    berichte.push_back({f.nummer(), f.beschreibung(), f.quelle(), prozedur});
  }
  std::vector<Bericht> berichte;
};

// Each test hands its procedures a hook of its own, so nothing is left to restore.
class ProzedurTest : public ::testing::Test {
 protected:
  Aufzeichnung weg;
  // Refers to the vector inside weg, so it has to stay declared after weg.
  std::vector<Bericht>& berichte = weg.berichte;
};

TEST_F(ProzedurTest, EachKindOfFailureReachesTheHookAsItsRunTimeError) {
  struct Fall {
    void (*schritt)();
    int nummer;
    std::string beschreibung;
  };
  // A Laufzeitfehler keeps its own number and text. The out_of_range becomes 5 with its what()
  // text after a colon, while the thrown int has no text to add and gives the bare message.
  const std::vector<Fall> faelle = {
      {[] { throw Laufzeitfehler::PfadNichtGefunden(); }, 76, "Path not found"},
      {[] { throw std::bad_alloc(); }, 7, "Out of memory"},
      {[] { throw std::out_of_range("vector"); }, 5,
       "Invalid procedure call or argument: vector"},
      {[] { throw 42; }, 5, "Invalid procedure call or argument"},
  };
  Prozedur p(weg, "SchichtenErfassen");
  for (const Fall& f : faelle) {
    // One Prozedur serves all the cases, so the earlier report has to go before the count of one
    // can hold.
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
  Prozedur p(weg, "InitSequenz");
  // An empty progress still counts as set: the name gains its separator with nothing after it.
  p.setFortschritt("");
  p([] { throw Laufzeitfehler::Ueberlauf(); });
  p.setFortschritt("Bilder");
  p([] { throw Laufzeitfehler::Ueberlauf(); });
  ASSERT_EQ(berichte.size(), 2u);
  EXPECT_EQ(berichte[0].prozedur, "InitSequenz # ");
  EXPECT_EQ(berichte[1].prozedur, "InitSequenz # Bilder");
}

TEST_F(ProzedurTest, AHookThatThrowsLeavesTheStepFailedAndTheNextOneRuns) {
  struct Werfend final : Meldeweg {
    void melde(const Laufzeitfehler&, const std::string&) override {
      throw std::runtime_error("log full");
    }
  } werfend;
  Prozedur p(werfend, "Lesen");
  int gelaufen = 0;
  // The hook throws while this failure is being reported; that second exception must not leave the
  // call.
  EXPECT_FALSE(p([] { throw Laufzeitfehler::GeraeteFehler(); }));
  EXPECT_TRUE(p([&] { ++gelaufen; }));
  EXPECT_EQ(gelaufen, 1);
}

TEST_F(ProzedurTest, EachProcedureReportsThroughTheHookItWasHanded) {
  Aufzeichnung anderer;
  Prozedur hier(weg, "Hier");
  Prozedur dort(anderer, "Dort");
  hier([] { throw Laufzeitfehler::Ueberlauf(); });
  dort([] { throw Laufzeitfehler::GeraeteFehler(); });
  ASSERT_EQ(berichte.size(), 1u);
  EXPECT_EQ(berichte[0].prozedur, "Hier");
  ASSERT_EQ(anderer.berichte.size(), 1u);
  EXPECT_EQ(anderer.berichte[0].prozedur, "Dort");
}

}  // namespace
}  // namespace pym
