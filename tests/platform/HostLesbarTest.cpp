/*
 * Pins down how lesbar turns arbitrary bytes into printable text and where it cuts a long one.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/host/Lesbar.h"

namespace pym {
namespace {

TEST(HostLesbar, EscapesControlCharactersAndBytesThatAreNotUtf8) {
  const struct {
    // Strings with a length, because one input holds a NUL byte that would end a C string.
    std::string roh, erwartet;
  } faelle[] = {
      {"plain text", "plain text"},
      {"\x1B[2J", "\\x1B[2J"},
      {"a\nb\rc\td", "a\\nb\\rc\\td"},
      {std::string("nul\0!", 5), "nul\\x00!"},
      {"\x7F", "\\x7F"},
      {"\xC2\x9B" "31m", "\\u009B31m"},               // C1 control sequence introducer
      {"\xFF\xC3", "\\xFF\\xC3"},                    // not UTF-8
      {"\xD8\xB4 \xC3\xA4", "\xD8\xB4 \xC3\xA4"},    // real UTF-8 stays
      {"\"q\" \\", "\"q\" \\"},
  };
  for (const auto& f : faelle) EXPECT_EQ(lesbar(f.roh), f.erwartet) << f.erwartet;
  // With the third argument true, quotes and backslashes are escaped too; the loop above shows the
  // same text passing unchanged without it.
  EXPECT_EQ(lesbar("\"q\" \\", 100, true), "\\\"q\\\" \\\\");
}

TEST(HostLesbar, CutsLongTextsByCharacterWithAnEllipsis) {
  EXPECT_EQ(lesbar("abcdef", 3), "abc…");
  EXPECT_EQ(lesbar("abc", 3), "abc");
  // Characters, not bytes: a two-byte letter is never split.
  EXPECT_EQ(lesbar("\xC3\xA4\xC3\xB6\xC3\xBC", 2), "\xC3\xA4\xC3\xB6…");
  const std::string riesig(50'000'000, 'x');
  const std::string kurz = lesbar(riesig);
  EXPECT_EQ(kurz, std::string(kLesbarLaenge, 'x') + "…");
}

}  // namespace
}  // namespace pym
