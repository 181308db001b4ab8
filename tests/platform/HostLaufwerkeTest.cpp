/*
 * Maps Windows paths to host folders by drive letter and checks the result against a real folder
 * tree. Parts that exist take their spelling from the disk, while the rest stays as asked. The
 * fixture builds two drive folders by hand; the last test builds the mapping from configuration
 * text and collects the lines it rejects.
 */
#include <gtest/gtest.h>

#include "platform/host/Laufwerke.h"
#include "tests/platform/HostTempOrdner.h"

namespace pym {
namespace {

namespace fs = std::filesystem;

class HostLaufwerkeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    c = tmp.ordner("c");
    d = tmp.ordner("d");
    tmp.ordner("c/zelvopym/SHIFT.1");
    tmp.ordner("d/Archiv");
    lw.setzen('C', c);
    lw.setzen('d', d);
  }
  test::HostTempOrdner tmp;
  fs::path c, d;
  Laufwerke lw;
};

TEST_F(HostLaufwerkeTest, WindowsPathsMapThroughTheirDriveIgnoringCase) {
  struct Fall {
    const char* windows;
    std::string erwartet;
  };
  // In the fourth case the doubled separator and the "." vanish while the trailing separator
  // stays, giving "Archiv/". Shift.9 does not exist, so "zelvopym" comes from the disk and
  // "Shift.9" from the caller.
  for (const Fall& f : {Fall{"C:\\ZelvoPYM\\Shift.1\\", (c / "zelvopym/SHIFT.1/").string()},
                        Fall{"c:/zelvopym/shift.1", (c / "zelvopym/SHIFT.1").string()},
                        Fall{"D:\\Archiv", (d / "Archiv").string()},
                        Fall{"D:\\archiv\\\\.\\", (d / "Archiv/").string()},
                        Fall{"C:\\ZelvoPYM\\Shift.9\\", (c / "zelvopym/Shift.9/").string()},
                        Fall{"C:", c.string()}}) {
    EXPECT_EQ(lw.abbilden(f.windows), f.erwartet) << f.windows;
  }
  EXPECT_TRUE(fs::is_directory(lw.abbilden("C:\\ZelvoPYM\\Shift.1\\")));
}

TEST_F(HostLaufwerkeTest, DotDotNeverClimbsAboveTheDrivesFolder) {
  // This folder lies beside "c", so a path that climbed out would hit something that exists. The
  // second path cancels ZelvoPYM with its first ".." and drops the other two at the drive's
  // folder.
  tmp.ordner("geheim");
  for (const char* p : {"C:\\..\\geheim", "C:\\ZelvoPYM\\..\\..\\..\\geheim", "C:/../../geheim"}) {
    EXPECT_EQ(lw.abbilden(p), (c / "geheim").string()) << p;
    EXPECT_FALSE(fs::exists(lw.abbilden(p))) << p;
  }
  EXPECT_EQ(lw.abbilden("C:\\ZelvoPYM\\x\\..\\Shift.1"), (c / "zelvopym/SHIFT.1").string());
}

TEST_F(HostLaufwerkeTest, UnmappedDrivesAndDrivelessWindowsPathsLeadNowhere) {
  for (const char* p : {"E:\\", "E:\\etc", "e:\\..\\..\\tmp", "\\tmp", "\\\\server\\share\\x"}) {
    const std::string ziel = lw.abbilden(p);
    EXPECT_FALSE(fs::exists(ziel)) << p << " -> " << ziel;
    EXPECT_NE(ziel, "/") << p;
    EXPECT_NE(fs::path(ziel).lexically_normal(), fs::path("/tmp")) << p;
  }
}

TEST_F(HostLaufwerkeTest, PosixPathsAreUsedAsTheyStand) {
  for (const char* p : {"/var/lib/archiv", "/var/lib/archiv/", "archiv/2024", ""})
    EXPECT_EQ(lw.abbilden(p), p);
  // The scan appends a backslash to a folder; it separates like a slash.
  EXPECT_EQ(lw.abbilden("/var/lib/archiv\\"), "/var/lib/archiv/");
}

TEST(HostLaufwerke, DrivesFromTheHostSectionRelativeToTheConfigurationFolder) {
  test::HostTempOrdner tmp;
  tmp.ordner("panel/c/ZelvoPYM");
  std::vector<IniFehler> fehler;
  const Laufwerke lw = Laufwerke::ausKonfiguration(
      Ini::lesen("[host]\ndrive.c = c\ndrive.D=/srv/d\ndrive.CD=/x\ndrive.=/y\ndrive.E=\n"
                 "pictures=/p\n"),
      tmp.pfad() / "panel", fehler);
  EXPECT_EQ(lw.abbilden("C:\\zelvopym"), (tmp.pfad() / "panel/c/ZelvoPYM").string());
  EXPECT_EQ(lw.abbilden("D:\\Archiv"), "/srv/d/Archiv");
  ASSERT_EQ(fehler.size(), 3u);
  EXPECT_EQ(fehler[0].zeile, 4);
  EXPECT_EQ(fehler[1].zeile, 5);
  EXPECT_EQ(fehler[2].zeile, 6);
  EXPECT_FALSE(fs::exists(lw.abbilden("E:\\")));
}

}  // namespace
}  // namespace pym
