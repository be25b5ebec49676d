/*
 * Checks the lookups that turn Nokia composer text into octaves, note keys and keypresses, with
 * tables of inputs and the exact text expected. Input that a lookup does not know gives an empty
 * string, not a failure. The object holds the error log and the current duration and octave, so
 * the stateful lookups get a new modNOK for each case and nothing carries over.
 */
#include "composer/composer_module.h"

#include <gtest/gtest.h>

namespace tv {
namespace {

constexpr const char* kOctave4Line =
    "[modNok.GetOctave] RTTTL Octave 4 Not supported by Nokia 3210.  Please increase the "
    "default octave by 1 in Tonallo (use octave 5,6,7 only).";
constexpr const char* kOctave8Line =
    "[modNok.GetOctave] RTTTL Octave 8 is not a valid octave and is not supported by the "
    "Nokia 3210.";

TEST(GetOctave, MapsBothNumberingsAndLogsOnlyFourAndEight) {
  struct Case {
    const char* given;
    const char* result;
    const char* logged;
  };
  // The mapping shifts by four in both directions: 1 gives 5 and 5 gives 1. Octaves 4 and 8 are
  // logged but still mapped, to 0 and 4. The match is on the exact text, so "2 " and "05" find
  // nothing and log nothing.
  const Case cases[] = {{"1", "5", ""}, {"2", "6", ""},          {"3", "7", ""},
                        {"4", "0", kOctave4Line},                {"5", "1", ""},
                        {"6", "2", ""}, {"7", "3", ""},          {"8", "4", kOctave8Line},
                        {"9", "", ""},  {"2 ", "", ""},          {"", "", ""},
                        {"05", "", ""}};
  for (const Case& c : cases) {
    modNOK module;
    EXPECT_EQ(module.GetOctave(c.given), c.result) << c.given;
    EXPECT_EQ(module.GetErrors(), c.logged) << c.given;
  }
}

TEST(GetNoteKey, KnowsLowerCaseLettersAndTheRest) {
  const std::pair<const char*, const char*> cases[] = {
      {"c", "1"}, {"d", "2"}, {"e", "3"}, {"f", "4"}, {"g", "5"}, {"a", "6"},
      {"b", "7"}, {"-", "0"}, {"C", ""},  {"h", ""},  {"", ""},   {"ñ", ""}};
  for (const auto& [letter, key] : cases) EXPECT_EQ(modNOK::GetNoteKey(letter), key) << letter;
}

TEST(GetDurationKeys, StepsLongerWithEightAndShorterWithNine) {
  struct Case {
    const char* current;
    std::int16_t next;
    const char* keys;
  };
  // Each key doubles or halves the length: 4 to 32 passes 8 and 16, hence three 8s, and 32 to 1
  // takes five 9s. The current length is read as a number, so "04" works like 4, while 3 and 6 are
  // no note lengths and give no keys.
  const Case cases[] = {{"4", 8, "8"},   {"4", 32, "888"}, {"32", 1, "99999"}, {"8", 4, "9"},
                        {"04", 8, "8"},  {"4", 4, ""},     {"4", 3, ""},       {"6", 8, ""},
                        {"x", 8, ""},    {"", 8, ""},      {"99999", 8, ""}};
  for (const Case& c : cases) {
    modNOK module;
    module.NokCurrentDuration = c.current;
    EXPECT_EQ(module.GetDurationKeys(c.next), c.keys) << c.current << " -> " << c.next;
  }
}

TEST(GetOctaveKeys, CyclesForwardThroughOneToThree) {
  struct Case {
    const char* current;
    std::int16_t next;
    const char* keys;
  };
  // After 3 the cycle returns to 1, so 2 to 1 takes two presses. An octave outside 1 to 3 on
  // either side gives none.
  const Case cases[] = {{"1", 2, "*"}, {"1", 3, "**"}, {"2", 3, "*"}, {"2", 1, "**"},
                        {"3", 1, "*"}, {"3", 2, "**"}, {"2", 2, ""},  {"5", 1, ""},
                        {"1", 0, ""},  {"1", 5, ""},   {"x", 2, ""}};
  for (const Case& c : cases) {
    modNOK module;
    module.NokCurrentOctave = c.current;
    EXPECT_EQ(module.GetOctaveKeys(c.next), c.keys) << c.current << " -> " << c.next;
  }
}

TEST(AddError, SeparatesEntriesWithOneCarriageReturn) {
  modNOK module;
  module.AddError("A.B", "uno");
  EXPECT_EQ(module.GetErrors(), "[A.B] uno");
  module.AddError("C", "dos");
  EXPECT_EQ(module.GetErrors(), "[A.B] uno\r[C] dos");
}

TEST(CleanComposerText, DropsOuterSpacesLineBreaksAndOneFinalComma) {
  // Line breaks and outer spaces must go before the comma is looked for, or the comma in the first
  // row would not be last. Tabs are not trimmed, so they also shield a comma.
  const std::pair<const char*, const char*> cases[] = {
      {"  4f1,\r\n 8a1, \n", "4f1, 8a1"},
      {"4f1,,", "4f1,"},
      {"4f1\r\n8a1", "4f18a1"},
      {" \r\n ", ""},
      {"", ""},
      {"\t4f1,\t", "\t4f1,\t"},
  };
  for (const auto& [given, cleaned] : cases) {
    EXPECT_EQ(modNOK::CleanComposerText(given), cleaned) << given;
  }
}

}  // namespace
}  // namespace tv
