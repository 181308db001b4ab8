/*
 * Looks up picture names, written with either separator and in any case, among the files below one
 * store folder.
 */
#include <gtest/gtest.h>

#include "platform/host/VerzeichnisDateinamen.h"
#include "tests/platform/HostTempOrdner.h"

namespace pym {
namespace {

TEST(HostVerzeichnisDateinamen, NamesAreFoundInTheStoreWhateverTheirCase) {
  test::HostTempOrdner tmp;
  const auto store = tmp.ordner("pictures");
  tmp.datei("pictures/standard/LEFT_800.gif", "GIF89a");
  tmp.datei("pictures/standard/ok_small_800.gif", "GIF89a");
  // Lies beside the store, so a name that climbed out would find a real file.
  tmp.datei("outside.gif", "GIF89a");
  VerzeichnisDateinamen dn(store);

  EXPECT_EQ(dn.aufloesen("Standard\\Left_800.gif"), (store / "standard/LEFT_800.gif").string());
  EXPECT_EQ(dn.aufloesen("STANDARD/OK_Small_800.GIF"),
            (store / "standard/ok_small_800.gif").string());
  // Not there: the found part keeps its real spelling, the rest stays as asked.
  EXPECT_EQ(dn.aufloesen("Standard\\Right_800.gif"), (store / "standard/Right_800.gif").string());
  // Never outside the store.
  EXPECT_EQ(dn.aufloesen("..\\outside.gif"), (store / "outside.gif").string());
  EXPECT_EQ(dn.aufloesen("\\Standard\\..\\..\\outside.gif"), (store / "outside.gif").string());
}

TEST(HostVerzeichnisDateinamen, AnExactSpellingWinsOverOnesThatDifferInCase) {
  test::HostTempOrdner tmp;
  // Three separate files, which needs a file system that distinguishes case.
  tmp.datei("Esc.gif");
  tmp.datei("ESC.gif");
  tmp.datei("esc.gif");
  VerzeichnisDateinamen dn(tmp.pfad());
  EXPECT_EQ(dn.aufloesen("esc.gif"), (tmp.pfad() / "esc.gif").string());
  // No spelling matches exactly, so order decides: capitals have lower codes than small letters,
  // which puts "ESC.gif" before "Esc.gif" and "esc.gif".
  EXPECT_EQ(dn.aufloesen("eSc.GIF"), (tmp.pfad() / "ESC.gif").string());  // smallest name
}

}  // namespace
}  // namespace pym
