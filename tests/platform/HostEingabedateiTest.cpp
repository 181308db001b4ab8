// Files the operator names are read only when they are regular files of at most the input limit.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <sstream>
#include <string>

#include "platform/host/Eingabedatei.h"
#include "tests/platform/HostTempOrdner.h"

namespace pym {
namespace {

TEST(HostEingabedatei, ReadsARegularFileWhole) {
  test::HostTempOrdner tmp;
  // The explicit length 4 keeps the NUL and what follows it; without it the string would end after
  // "a".
  const std::string inhalt = std::string("a\0b\n", 4) + std::string(200'000, 'z');
  const Eingabe e = eingabedateiLesen(tmp.datei("panel.ini", inhalt));
  EXPECT_EQ(e.fehler, "");
  EXPECT_EQ(e.inhalt, inhalt);
}

TEST(HostEingabedatei, AFolderADeviceAFifoAndAMissingFileGiveTheirMessage) {
  test::HostTempOrdner tmp;
  const auto fifo = tmp.pfad() / "fifo";
  // Mode 0600 lets the owner read the FIFO, so the refusal has to come from the kind of file and
  // not from missing rights.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const struct {
    std::filesystem::path datei;
    const char* meldung;
  } faelle[] = {
      {tmp.ordner("ordner"), "is a folder, not a file"},
      {"/dev/zero", "is not a regular file"},
      {fifo, "is not a regular file"},  // opened without waiting for a writer
      {tmp.pfad() / "fehlt.ini", "cannot open"},
  };
  for (const auto& f : faelle) {
    // /dev/zero never ends, so it has to be refused by its kind rather than read to its end.
    const Eingabe e = eingabedateiLesen(f.datei);
    EXPECT_NE(e.fehler.find(f.meldung), std::string::npos) << e.fehler;
    EXPECT_NE(e.fehler.find(f.datei.string()), std::string::npos) << e.fehler;
    EXPECT_EQ(e.inhalt, "");
  }
}

TEST(HostEingabedatei, AboveTheLimitTheMessageNamesTheLimit) {
  test::HostTempOrdner tmp;
  // Exactly at the limit the file is still read whole; one byte more gives no content at all, not
  // a shortened one.
  EXPECT_EQ(eingabedateiLesen(tmp.datei("genau", std::string(kGroessteEingabe, 'x'))).inhalt.size(),
            kGroessteEingabe);
  const Eingabe e = eingabedateiLesen(tmp.datei("gross", std::string(kGroessteEingabe + 1, 'x')));
  EXPECT_EQ(e.inhalt, "");
  EXPECT_NE(e.fehler.find("larger than 4 MiB"), std::string::npos) << e.fehler;

  // The same limit holds for a stream. The caller's name for it opens the message, since there is
  // no path to show.
  std::istringstream gross(std::string(kGroessteEingabe + 1, 'x'));
  const Eingabe s = eingabeLesen(gross, "standard input");
  EXPECT_EQ(s.fehler, "standard input is larger than 4 MiB, the most an input file may be");
  std::istringstream klein("tap 1 2\n");
  EXPECT_EQ(eingabeLesen(klein, "standard input").inhalt, "tap 1 2\n");
}

}  // namespace
}  // namespace pym
