/*
 * Checks how captions react to a language change in the text store. Entries are put into the store
 * per language, the control is started, and the month and weekday captions are compared before and
 * after setSprache. The language can also change between init and start, when no month captions
 * exist yet.
 */
#include <gtest/gtest.h>

#include "calendar/Kalender.h"
#include "support/Panel.h"

namespace pym::test {
namespace {

std::vector<std::string> captions(const Panel& panel) {
  std::vector<std::string> c;
  for (int k = 1; k <= 6; ++k) c.push_back(Innen::oberflaeche(panel.s()).TextMonat(k * 100).text());
  return c;
}

TEST(Sprachwechsel, MonthCaptionsComeFromTheTextStoreOrTheBuiltInNames) {
  Panel panel({.heute = {2024, 1, 10}});
  // Month keys are 200 plus the month number. December has no 212 entry, so it stays English under
  // "de", and "Nov." gives way to the built-in "November".
  panel.texte.texte["de"] = {{"@Standard.201", "Januar"}, {"@Standard.208", "August"}};
  panel.texte.texte["en"] = {{"@Standard.211", "Nov."}};
  panel.initUndStart();
  EXPECT_EQ(captions(panel), (std::vector<std::string>{"January", "December", "Nov.", "October",
                                                      "September", "August"}));
  panel.texte.setSprache("de");
  EXPECT_EQ(captions(panel), (std::vector<std::string>{"Januar", "December", "November",
                                                      "October", "September", "August"}));
}

TEST(Sprachwechsel, AChangeBeforeStartDoesNothingAndStartLabelsInTheCurrentLanguage) {
  Panel panel;
  panel.texte.texte["de"] = {{"@Standard.205", "Mai"}, {"@Standard.204", "April"}};
  panel.init();
  panel.texte.setSprache("de");
  EXPECT_FALSE(Innen::oberflaeche(panel.s()).TextMonat.existiert(100));
  panel.start();
  EXPECT_EQ(Innen::oberflaeche(panel.s()).TextMonat(100).text(), "Mai");
  EXPECT_EQ(Innen::oberflaeche(panel.s()).TextMonat(200).text(), "April");
  EXPECT_EQ(Innen::oberflaeche(panel.s()).TextMonat(300).text(), "March");
}

TEST(Sprachwechsel, WeekdayCaptionsFollowByThemselves) {
  Panel panel;
  panel.texte.texte["en"] = {{"@ShiftData.21", "Sun"}};
  panel.texte.texte["de"] = {{"@ShiftData.21", "So"}};
  panel.initUndStart();
  // Held across the switch, so the same caption object must show the new text.
  const VWSIndex& sonntag = Innen::oberflaeche(panel.s()).WoTage(100);
  EXPECT_EQ(sonntag.angezeigt(), "Sun");
  panel.texte.setSprache("de");
  EXPECT_EQ(sonntag.angezeigt(), "So");
}

}  // namespace
}  // namespace pym::test
