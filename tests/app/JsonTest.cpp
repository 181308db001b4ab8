// JSON strings as the panel prints them and as a script may quote them.
#include <gtest/gtest.h>

#include "app/Json.h"

namespace pym::panel {
namespace {

TEST(Json, WritesControlCharactersQuotesAndBackslashesEscaped) {
  EXPECT_EQ(jsonText(""), "\"\"");
  EXPECT_EQ(jsonText("240513" "02"), "\"24051302\"");
  EXPECT_EQ(jsonText("a\"b\\c\n\t\x01\x7F"), "\"a\\\"b\\\\c\\n\\t\\u0001\\u007f\"");
  EXPECT_EQ(jsonText("Mai \xC3\xA4 \xD9\x85"), "\"Mai \xC3\xA4 \xD9\x85\"");
}

TEST(Json, ReplacesBytesThatAreNotUtf8SoTheLineStaysValid) {
  // A lone Windows-1252 byte, a truncated sequence, an overlong form and an encoded surrogate.
  EXPECT_EQ(jsonText("\xE4"), "\"\xEF\xBF\xBD\"");
  EXPECT_EQ(jsonText("x\xE2\x82"), "\"x\xEF\xBF\xBD\xEF\xBF\xBD\"");
  EXPECT_EQ(jsonText("\xC0\xAF"), "\"\xEF\xBF\xBD\xEF\xBF\xBD\"");
  EXPECT_EQ(jsonText("\xED\xA0\x80"), "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\"");
}

TEST(Json, ReadsWhatItWrites) {
  const std::string text = "q\"\\/\b\f\n\r\t\x1F \xE2\x82\xAC \xF0\x9F\x98\x80";
  std::size_t laenge = 0;
  const std::string json = jsonText(text) + " rest";
  const auto gelesen = jsonTextLesen(json, laenge);
  ASSERT_TRUE(gelesen);
  EXPECT_EQ(*gelesen, text);
  EXPECT_EQ(json.substr(laenge), " rest");
}

TEST(Json, RefusesMalformedLiterals) {
  std::size_t laenge = 0;
  for (const char* falsch : {"", "abc", "\"offen", "\"\\q\"", "\"\\u12\"", "\"\\ud800\"",
                             "\"\\ud800\\u0041\"", "\"\\udfff\"", "\"tab\there\"", "\"\xFF\"",
                             "\"end\\"})
    EXPECT_FALSE(jsonTextLesen(falsch, laenge)) << falsch;
}

}  // namespace
}  // namespace pym::panel
