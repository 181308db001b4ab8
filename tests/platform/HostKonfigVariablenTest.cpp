/*
 * Reads two host variables out of configuration text under their full names, once directly and
 * once through HoleAufloesung, which reaches them by a pointer in the services. A name without a
 * value throws number 5 until setzen supplies one.
 */
#include <gtest/gtest.h>

#include "global/MGlobal.h"
#include "platform/host/KonfigVariablen.h"
#include "support/DiensteFixture.h"

namespace pym {
namespace {

TEST(HostKonfigVariablen, HostSectionFillsTheTwoVariablesTheControlReads) {
  KonfigVariablen v = KonfigVariablen::ausKonfiguration(
      Ini::lesen("[control]\naufloesung=640\n[host]\naufloesung = 1024\narabisch=True\n"));
  EXPECT_EQ(v.lesen("parameter<.aufloesung>"), "1024");
  EXPECT_EQ(v.lesen("Ch-1.param_client<.arabisch>"), "True");
  EXPECT_THROW(v.lesen("aufloesung"), Laufzeitfehler);

  // End to end: the control's resolution comes from the configuration.
  test::DiensteFixture f;
  f.umgebung.dienste.variablen = &v;
  // The 1280 passed here gives way to the configured value, and the 640 under [control] plays no
  // part, so 1024 can have come from [host] alone.
  HoleAufloesung(f.umgebung, 1280);
  EXPECT_EQ(f.umgebung.global.Aufloesung, 1024);
  EXPECT_TRUE(f.umgebung.global.Arabisch);
  EXPECT_TRUE(f.berichte.empty());
}

TEST(HostKonfigVariablen, AnAbsentKeyLeavesItsVariableUnreadable) {
  KonfigVariablen v = KonfigVariablen::ausKonfiguration(Ini::lesen("[host]\narabisch=0\n"));
  try {
    v.lesen("parameter<.aufloesung>");
    FAIL() << "read a variable that was never set";
  } catch (const Laufzeitfehler& e) {
    EXPECT_EQ(e.nummer(), 5);
  }
  v.setzen("parameter<.aufloesung>", "800");
  EXPECT_EQ(v.lesen("parameter<.aufloesung>"), "800");
}

}  // namespace
}  // namespace pym
