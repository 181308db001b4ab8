/*
 * Tests ErrMessage and the Prozedur steps whose failures end up there. The first report creates
 * the error component, which is kept in the shared state and used again; each report hands it
 * number, description, source, procedure and a flag marking the first one, and raises
 * global.ErrAnzahl. If the component is missing, cannot be created or throws, the report is
 * written to standard error instead. The tests read f.berichte for what the component received and
 * capture standard error for the rest.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "global/MGlobal.h"
#include "core/Prozedur.h"
#include "support/DiensteFixture.h"

namespace pym {
namespace {

using test::DiensteFixture;

class ErrMessageTest : public ::testing::Test {
 protected:
  DiensteFixture f;
};

TEST_F(ErrMessageTest, FirstReportCreatesTheComponentLaterOnesReuseIt) {
  ErrMessage(f.umgebung, 53, "File not found", "ZelvoPYMShiftSelect", "SchichtenErfassen");
  ASSERT_EQ(f.komponentenErzeugt, 1);
  ASSERT_EQ(f.berichte.size(), 1u);
  EXPECT_EQ(f.berichte[0].nummer, 53);
  EXPECT_EQ(f.berichte[0].beschreibung, "File not found");
  EXPECT_EQ(f.berichte[0].quelle, "ZelvoPYMShiftSelect");
  EXPECT_EQ(f.berichte[0].prozedur, "SchichtenErfassen");
  EXPECT_TRUE(f.berichte[0].erster);

  ErrMessage(f.umgebung, 6, "Overflow", "ZelvoPYMShiftSelect", "PosObjekt");
  ErrMessage(f.umgebung, 9, "Subscript out of range", "ZelvoPYMShiftSelect", "MonatErfassen");
  EXPECT_EQ(f.komponentenErzeugt, 1);
  ASSERT_EQ(f.berichte.size(), 3u);
  EXPECT_FALSE(f.berichte[1].erster);
  EXPECT_FALSE(f.berichte[2].erster);
  EXPECT_EQ(f.berichte[2].prozedur, "MonatErfassen");
  // The report that created the component is counted like the later ones.
  EXPECT_EQ(f.umgebung.global.ErrAnzahl, 3);
}

TEST_F(ErrMessageTest, ProcedureReportsEachFailingStepInOrderAndRunsTheRest) {
  std::vector<int> gelaufen;
  Prozedur p(f.umgebung, "TasteOK_Click");
  EXPECT_TRUE(p([&] { gelaufen.push_back(1); }));
  // The number is noted before the throw, so a failing step leaves its mark as well. That is why
  // the list below runs from 1 to 5 without gaps, although steps 2 and 4 failed.
  EXPECT_FALSE(p([&] {
    gelaufen.push_back(2);
    throw Laufzeitfehler::Ueberlauf();
  }));
  EXPECT_TRUE(p([&] { gelaufen.push_back(3); }));
  EXPECT_FALSE(p([&] {
    gelaufen.push_back(4);
    throw Laufzeitfehler::ElementFehlt(700);
  }));
  EXPECT_TRUE(p([&] { gelaufen.push_back(5); }));

  EXPECT_EQ(gelaufen, (std::vector<int>{1, 2, 3, 4, 5}));
  ASSERT_EQ(f.berichte.size(), 2u);
  EXPECT_EQ(f.berichte[0].nummer, 6);
  EXPECT_EQ(f.berichte[0].prozedur, "TasteOK_Click");
  EXPECT_TRUE(f.berichte[0].erster);
  // The index given to ElementFehlt appears in the description, so the report tells which element
  // was wanted.
  EXPECT_EQ(f.berichte[1].nummer, 340);
  EXPECT_EQ(f.berichte[1].beschreibung, "Control array element '700' doesn't exist");
  EXPECT_EQ(f.berichte[1].quelle, "ZelvoPYMShiftSelect");
  EXPECT_FALSE(f.berichte[1].erster);
}

TEST_F(ErrMessageTest, AFailingResultStepGivesTheEmptyValue) {
  Prozedur p(f.umgebung, "Rechne");
  // 300 × 300 = 90000 is beyond the 32767 an Int16 can hold, so the multiplication raises 6 and
  // wert returns its first argument. The next line repeats this with -1 to show that the caller's
  // value comes back and not simply zero.
  EXPECT_EQ(p.wert(Int16(0), [] { return Int16(300) * 300; }), 0);
  EXPECT_EQ(p.wert(Int16(-1), [] { return Int16(300) * 300; }), -1);
  EXPECT_EQ(p.wert(Int16(0), [] { return Int16(7); }), 7);
  ASSERT_EQ(f.berichte.size(), 2u);
  EXPECT_EQ(f.berichte[0].nummer, 6);
  EXPECT_EQ(f.berichte[0].prozedur, "Rechne");
}

// A step whose call fails must leave its target as it was; an optimiser that drops the target's
// initial store (seen with GCC 12 at -O2) would leave garbage instead.
[[gnu::noinline]] Int16 ueberlaeuft(Int16 a) { return a * 300; }

[[gnu::noinline]] Int16 zweiSchritte(Umgebung& u, Int16 faktor) {
  Prozedur p(u, "Rechne");
  // Neither has an initialiser, so the function counts on Int16 starting at zero. With faktor
  // 20000 the product 6000000 overflows, ziel stays 0 and the second step gives 0 + 1 = 1. With
  // faktor 2 it is 600 + 1 = 601.
  Int16 ziel, summe;
  p([&] { ziel = ueberlaeuft(faktor); });
  p([&] { summe = ziel + 1; });
  return summe;
}

TEST_F(ErrMessageTest, AFailedStepLeavesItsTargetUnchanged) {
  EXPECT_EQ(zweiSchritte(f.umgebung, 20000), 1);
  // Only the multiplication was reported; the addition ran normally on the unchanged target.
  EXPECT_EQ(f.berichte.size(), 1u);
  EXPECT_EQ(zweiSchritte(f.umgebung, 2), 601);
}

TEST_F(ErrMessageTest, ALibraryExceptionIsReportedAsAnInvalidCall) {
  Prozedur p(f.umgebung, "Lesen");
  // Prozedur catches this as well and turns it into a numbered error before it is reported, so no
  // exception leaves the call.
  p([] { throw std::out_of_range("vector"); });
  ASSERT_EQ(f.berichte.size(), 1u);
  EXPECT_EQ(f.berichte[0].nummer, 5);
  EXPECT_EQ(f.berichte[0].prozedur, "Lesen");
}

TEST_F(ErrMessageTest, CountStopsAtItsSixteenBitMaximumAndReportsStillArrive) {
  ErrMessage(f.umgebung, 5, "Invalid procedure call or argument", "ZelvoPYMShiftSelect", "A");
  // Puts the count one below its limit: B takes it to 32767 and C leaves it there. The component
  // already exists through A, so C must arrive without the first-report flag and without a second
  // component being created.
  f.umgebung.global.ErrAnzahl = 32766;
  ErrMessage(f.umgebung, 6, "Overflow", "ZelvoPYMShiftSelect", "B");
  EXPECT_EQ(f.umgebung.global.ErrAnzahl, 32767);
  ErrMessage(f.umgebung, 6, "Overflow", "ZelvoPYMShiftSelect", "C");
  EXPECT_EQ(f.umgebung.global.ErrAnzahl, 32767);
  ASSERT_EQ(f.berichte.size(), 3u);
  EXPECT_EQ(f.berichte[2].prozedur, "C");
  EXPECT_FALSE(f.berichte[2].erster);
  EXPECT_EQ(f.komponentenErzeugt, 1);
}

TEST_F(ErrMessageTest, WithoutAComponentTheReportGoesToStandardError) {
  f.komponenteVerfuegbar = false;
  // Googletest allows one capture of standard error at a time, so each has to be fetched before
  // the next begins.
  testing::internal::CaptureStderr();
  ErrMessage(f.umgebung, 76, "Path not found", "ZelvoPYMShiftSelect", "SchichtenErfassen");
  const std::string aus = testing::internal::GetCapturedStderr();
  EXPECT_NE(aus.find("76"), std::string::npos) << aus;
  EXPECT_NE(aus.find("Path not found"), std::string::npos) << aus;
  EXPECT_NE(aus.find("SchichtenErfassen"), std::string::npos) << aus;
  EXPECT_TRUE(f.berichte.empty());
  // Reports are counted even when no component receives them.
  EXPECT_EQ(f.umgebung.global.ErrAnzahl, 1);

  // Outside text in a report cannot break the line or reach the terminal as a control sequence.
  testing::internal::CaptureStderr();
  ErrMessage(f.umgebung, 53, "File not found: H\x1B[2J\nx.CSV", "ZelvoPYMShiftSelect", "SchichtZeitLesen");
  const std::string zweite = testing::internal::GetCapturedStderr();
  EXPECT_EQ(zweite.find('\x1B'), std::string::npos) << zweite;
  // The newline inside the description must have become \x0A, so the first real newline found is
  // also the last character, the one ending the report.
  EXPECT_EQ(zweite.find('\n'), zweite.size() - 1) << zweite;
  EXPECT_NE(zweite.find("H\\x1B[2J\\x0Ax.CSV"), std::string::npos) << zweite;
}

TEST_F(ErrMessageTest, AComponentThatCannotBeCreatedOrCalledFallsBackToStandardError) {
  struct Kaputt : FehlerKomponente {
    void ErrMessage(double&, std::string&, std::string&, std::string&, bool) override {
      throw std::runtime_error("component gone");
    }
  };
  // The first round fails while creating the component, the second when the finished component is
  // called.
  for (const bool erzeugenScheitert : {true, false}) {
    // Clears what the previous round left behind, so that the factory is asked again and the count
    // of 1 below holds in both rounds.
    f.umgebung.global = {};
    // Captures the loop variable by reference, so this factory may only be called during its own
    // round.
    f.umgebung.dienste.errKomponente = [&]() -> std::unique_ptr<FehlerKomponente> {
      if (erzeugenScheitert) throw std::runtime_error("cannot create");
      return std::make_unique<Kaputt>();
    };
    testing::internal::CaptureStderr();
    ErrMessage(f.umgebung, 481, "Invalid picture", "ZelvoPYMShiftSelect", "InitLet");
    const std::string aus = testing::internal::GetCapturedStderr();
    EXPECT_NE(aus.find("Invalid picture"), std::string::npos) << erzeugenScheitert;
    EXPECT_NE(aus.find("InitLet"), std::string::npos) << erzeugenScheitert;
    EXPECT_EQ(f.umgebung.global.ErrAnzahl, 1);
  }
}

}  // namespace
}  // namespace pym
