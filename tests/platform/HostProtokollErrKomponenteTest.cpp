/*
 * Formats error reports as single log lines and checks how they reach a file, standard error or
 * both. Some tests call the component directly; others go through ErrMessage, which obtains it
 * from a factory in the services. When the log cannot be written, the component throws and
 * ErrMessage puts the report on standard error instead. The later tests cover the size limit with
 * its one rotation, and logs that are no regular file.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <optional>
#include <regex>

#include "global/MGlobal.h"
#include "platform/host/ProtokollErrKomponente.h"
#include "support/DiensteFixture.h"
#include "tests/platform/HostTempOrdner.h"

namespace pym {
namespace {

// Returns the lines without their newlines; a file that cannot be opened gives an empty vector, so
// callers check the count before indexing.
std::vector<std::string> zeilen(const std::filesystem::path& datei) {
  std::ifstream ein(datei);
  std::vector<std::string> aus;
  for (std::string z; std::getline(ein, z);) aus.push_back(z);
  return aus;
}

// Local time is UTC for the length of one test, so the offset in a line is known.
class InUtc {
 public:
  InUtc() {
    // The value is copied into a string at once, because the pointer from getenv need not survive
    // the setenv that follows.
    if (const char* tz = std::getenv("TZ")) vorher_ = tz;
    setenv("TZ", "UTC", 1);
    tzset();
  }
  ~InUtc() {
    if (vorher_) setenv("TZ", vorher_->c_str(), 1);
    else unsetenv("TZ");
    // The C library picks up the restored zone here; changing the environment variable alone need
    // not reach it.
    tzset();
  }

 private:
  // Empty means TZ was not set at all, which is different from being set to an empty string and is
  // undone with unsetenv.
  std::optional<std::string> vorher_;
};

TEST(HostProtokollErrKomponente, OneLinePerReportWithTimeAndEveryField) {
  InUtc utc;
  // 2026-12-22 14:15:08.123 UTC
  const auto zeit = std::chrono::system_clock::time_point(std::chrono::milliseconds(1797948908123));
  EXPECT_EQ(ProtokollErrKomponente::zeile(zeit, 6, "Overflow", "ZelvoPYMShiftSelect", "PosObjekt",
                                          true),
            "2026-12-22T14:15:08.123+00:00 number=6 description=\"Overflow\" "
            "source=\"ZelvoPYMShiftSelect\" procedure=\"PosObjekt\" first=true");
  EXPECT_NE(ProtokollErrKomponente::zeile(zeit, 6.5, "", "", "", false)
                .find(" number=6.5 description=\"\" source=\"\" procedure=\"\" first=false"),
            std::string::npos);
}

TEST(HostProtokollErrKomponente, TextsAreEscapedSoEachReportStaysOneHarmlessLine) {
  // The default time point is the epoch, whose text depends on the local zone, so the checks look
  // at the quoted fields alone. The literal is split after \x9B because the hex escape would
  // otherwise swallow the 2 as a further digit.
  const std::string z = ProtokollErrKomponente::zeile(
      {}, 53, "a\nb\"c\\d\te\x1B[31m\x7F", "\xC2\x9B" "2J", "\xFF\xD8\xB4\xD9\x87\xD8\xB1", false);
  EXPECT_NE(z.find("description=\"a\\nb\\\"c\\\\d\\te\\x1B[31m\\x7F\""), std::string::npos) << z;
  EXPECT_NE(z.find("source=\"\\u009B2J\""), std::string::npos) << z;
  // Bytes that are not UTF-8 are escaped, real UTF-8 (Arabic here) passes unchanged.
  EXPECT_NE(z.find("procedure=\"\\xFF\xD8\xB4\xD9\x87\xD8\xB1\""), std::string::npos) << z;
  // Without the cast, bytes from 0x80 up would be negative where char is signed, and real UTF-8
  // would count as control characters.
  for (char c : z) EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20 || c == 0x7F) << z;
}

TEST(HostProtokollErrKomponente, ReportsThroughErrMessageAreAppendedToTheLog) {
  test::HostTempOrdner tmp;
  const auto log = tmp.datei("errors.log", "earlier line\n");
  test::DiensteFixture f;
  f.umgebung.dienste.errKomponente = [&] { return std::make_unique<ProtokollErrKomponente>(log); };
  ErrMessage(f.umgebung, 76, "Path not found", "ZelvoPYMShiftSelect", "SchichtenErfassen");
  ErrMessage(f.umgebung, 9, "Subscript out of range", "ZelvoPYMShiftSelect", "MonatErfassen");
  const auto z = zeilen(log);
  ASSERT_EQ(z.size(), 3u);
  EXPECT_EQ(z[0], "earlier line");
  // Accepts any offset, since this test leaves the local time zone as it finds it.
  const std::regex zeit(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}[+-]\d\d:\d\d )");
  EXPECT_TRUE(std::regex_search(z[1], zeit)) << z[1];
  EXPECT_NE(z[1].find("number=76 description=\"Path not found\" source=\"ZelvoPYMShiftSelect\" "
                      "procedure=\"SchichtenErfassen\" first=true"),
            std::string::npos)
      << z[1];
  // Neither call passes a flag: the first report in this environment is marked first=true and the
  // second first=false.
  EXPECT_NE(z[2].find("procedure=\"MonatErfassen\" first=false"), std::string::npos) << z[2];
}

TEST(HostProtokollErrKomponente, OptionallyTheSameLineOnStandardError) {
  test::HostTempOrdner tmp;
  const auto log = tmp.pfad() / "errors.log";
  ProtokollErrKomponente k(log, true);
  double n = 481;
  std::string b = "Invalid picture", q = "ZelvoPYMShiftSelect", p = "InitLet";
  testing::internal::CaptureStderr();
  k.ErrMessage(n, b, q, p, true);
  const std::string aus = testing::internal::GetCapturedStderr();
  const auto z = zeilen(log);
  ASSERT_EQ(z.size(), 1u);
  EXPECT_EQ(aus, z[0] + "\n");
}

TEST(HostProtokollErrKomponente, ALogThatCannotBeWrittenRaisesSoTheReportIsNotLost) {
  test::HostTempOrdner tmp;
  // The parent folder is missing, so the log cannot be created. Called directly, the component
  // throws; through ErrMessage the same failure ends as text on standard error.
  const auto log = tmp.pfad() / "no-such-folder" / "errors.log";
  ProtokollErrKomponente k(log);
  double n = 6;
  std::string b = "Overflow", q = "ZelvoPYMShiftSelect", p = "PosObjekt";
  EXPECT_THROW(k.ErrMessage(n, b, q, p, true), Laufzeitfehler);

  test::DiensteFixture f;
  f.umgebung.dienste.errKomponente = [&] { return std::make_unique<ProtokollErrKomponente>(log); };
  testing::internal::CaptureStderr();
  ErrMessage(f.umgebung, 6, "Overflow", "ZelvoPYMShiftSelect", "PosObjekt");
  const std::string aus = testing::internal::GetCapturedStderr();
  EXPECT_NE(aus.find("Overflow"), std::string::npos);
  EXPECT_NE(aus.find("PosObjekt"), std::string::npos);
}

TEST(HostProtokollErrKomponente, ALogKeepsAtMostOneMebibyteThenOneRotation) {
  test::HostTempOrdner tmp;
  constexpr std::size_t kMiB = 1024 * 1024;
  const auto log = tmp.pfad() / "errors.log";
  const auto alt = tmp.pfad() / "errors.log.1";
  // Every report goes through a new component, so the limit has to hold from the file on disk and
  // not from a size remembered in the object.
  const auto melden = [&](const char* prozedur) {
    ProtokollErrKomponente k(log);
    double n = 9;
    std::string b = "Subscript out of range", q = "ZelvoPYMShiftSelect", p = prozedur;
    k.ErrMessage(n, b, q, p, false);
  };
  // A report that fits stays in the log.
  tmp.datei("errors.log", std::string(kMiB - 400, 'a') + "\n");
  // The prepared file is 1,048,177 bytes long, which leaves 399; this report takes 136 of them
  // with its newline.
  melden("Erster");
  EXPECT_EQ(zeilen(log).size(), 2u);
  EXPECT_FALSE(std::filesystem::exists(alt));
  // One that would pass 1 MiB moves the log aside and begins a new one.
  const std::size_t voll = std::filesystem::file_size(log);
  while (std::filesystem::file_size(log) + 200 <= kMiB) melden("Fuellen");
  const std::size_t vorher = std::filesystem::file_size(log);
  // After "Erster" 263 bytes are left, so the loop adds one line of 137 bytes and stops with 126
  // left. This line also needs 137 and no longer fits, which forces the rotation.
  melden("Zweiter");
  EXPECT_EQ(std::filesystem::file_size(alt), vorher);
  ASSERT_EQ(zeilen(log).size(), 1u);
  EXPECT_NE(zeilen(log)[0].find("procedure=\"Zweiter\""), std::string::npos);
  // Shows that the filling loop really appended to the log; a rotation during it would have left a
  // much smaller file.
  EXPECT_GT(vorher, voll);
  // The next rotation replaces the earlier one: never more than the log and one rotation.
  tmp.datei("errors.log", std::string(kMiB - 10, 'b') + "\n");
  melden("Dritter");
  // The old rotation held the lines full of 'a'; finding just the 'b' line proves it was replaced
  // and not appended to.
  EXPECT_EQ(zeilen(alt), std::vector<std::string>{std::string(kMiB - 10, 'b')});
  ASSERT_EQ(zeilen(log).size(), 1u);
  EXPECT_NE(zeilen(log)[0].find("procedure=\"Dritter\""), std::string::npos);
  std::size_t dateien = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(tmp.pfad())) ++dateien;
  EXPECT_EQ(dateien, 2u);
}

// A FIFO (with or without a reader) or a folder as the log: no report blocks, none is lost, and one
// line on standard error says once why the log stays empty.
TEST(HostProtokollErrKomponente, ALogThatIsNoRegularFileNeverBlocksAndSaysWhyOnce) {
  test::HostTempOrdner tmp;
  const auto fifo = tmp.pfad() / "fifo.log";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // Opened without blocking, because opening a FIFO for reading would otherwise wait until a
  // writer turns up.
  int leser = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(leser, 0);
  for (const auto& [log, leserOffen] : {std::pair{fifo, true}, std::pair{fifo, false},
                                        std::pair{tmp.ordner("folder.log"), false}}) {
    // The case with a reader comes first; the descriptor is closed once here and stays closed for
    // the remaining cases.
    if (!leserOffen && leser >= 0) {
      ::close(leser);
      leser = -1;
    }
    test::DiensteFixture f;
    f.umgebung.dienste.errKomponente = [log = log] { return std::make_unique<ProtokollErrKomponente>(log); };
    testing::internal::CaptureStderr();
    ErrMessage(f.umgebung, 76, "Path not found", "ZelvoPYMShiftSelect", "SchichtenErfassen");
    ErrMessage(f.umgebung, 9, "Subscript out of range", "ZelvoPYMShiftSelect", "MonatErfassen");
    const std::string aus = testing::internal::GetCapturedStderr();
    // Counts how often the reason appears; two reports were made, yet it must be there once, while
    // both procedure names must appear.
    std::size_t warum = 0;
    for (std::size_t p = aus.find("cannot be written"); p != std::string::npos;
         p = aus.find("cannot be written", p + 1))
      ++warum;
    EXPECT_EQ(warum, 1u) << aus;
    EXPECT_NE(aus.find("error log '" + log.string() + "' cannot be written ("), std::string::npos) << aus;
    EXPECT_NE(aus.find("SchichtenErfassen"), std::string::npos) << aus;
    EXPECT_NE(aus.find("MonatErfassen"), std::string::npos) << aus;
  }
  // The FIFO itself must survive, neither rotated away nor replaced by a regular file.
  EXPECT_TRUE(std::filesystem::is_fifo(fifo));
}

}  // namespace
}  // namespace pym
