#include "core/text_encoding.h"

#include <gtest/gtest.h>

namespace tv {
namespace {

TEST(TextEncodingTest, ValidatesUtf8AndCountsCharacters) {
  EXPECT_TRUE(IsValidUtf8("año €"));
  EXPECT_FALSE(IsValidUtf8("a\xf1o"));
  EXPECT_FALSE(IsValidUtf8("\xc3"));
  EXPECT_EQ(Windows1252ToUtf8("\x80\xe9"), "€é");
  EXPECT_EQ(CharacterCount("año"), 3u);
}

// Counting, cutting and converting step by the same characters; each byte of
// an ill-formed sequence is a character of its own.
TEST(TextEncodingTest, EveryRoutineStepsByTheSameCharacters) {
  struct Case {
    std::string text;
    std::size_t characters;
    std::string firstTwo;
    std::string withoutLast;
  };
  const Case cases[] = {
      {"abc", 3, "ab", "ab"},
      {"ñoño", 4, "ño", "ñoñ"},
      {"€𝄞x", 3, "€𝄞", "€𝄞"},
      {"", 0, "", ""},
      {"\xe2\x82", 2, "\xe2\x82", "\xe2"},       // a cut sequence: two characters
      {"a\xa9\xc3\xa9", 3, "a\xa9", "a\xa9"},    // a stray continuation byte
      {"\xed\xa0\x80", 3, "\xed\xa0", "\xed\xa0"},  // a surrogate is no character
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(CharacterCount(c.text), c.characters);
    EXPECT_EQ(LeadingCharacters(c.text, 2), c.firstTwo);
    EXPECT_EQ(DropTrailingCharacters(c.text, 1), c.withoutLast);
    EXPECT_EQ(Utf8OffsetOfCharacter(c.text, c.characters), c.text.size());
  }
}

TEST(TextEncodingTest, Windows1252TakesOneByteForEachCharacter) {
  EXPECT_EQ(Utf8ToWindows1252("Canción €"), "Canci\xf3n \x80");
  EXPECT_EQ(Utf8ToWindows1252("łódź 𝄞"), "?\xf3" "d? ?");  // what it lacks is "?"
  EXPECT_EQ(Utf8ToWindows1252("a\xe9z"), "a\xe9z");        // a lone Latin-1 byte stays
}

TEST(TextEncodingTest, DropsOnlyASequenceTheEndCutShort) {
  EXPECT_EQ(WithoutCutCharacter("año"), "año");
  EXPECT_EQ(WithoutCutCharacter("a€"), "a€");
  EXPECT_EQ(WithoutCutCharacter("a\xe2\x82"), "a");
  EXPECT_EQ(WithoutCutCharacter("a\xc3"), "a");
  EXPECT_EQ(WithoutCutCharacter(""), "");
}

}  // namespace
}  // namespace tv
