#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "formats/note_helpers.h"

namespace tv {
namespace {

// What goes through the appender arrives in the text in order, after the
// text already there, whatever room each note asks for and however often
// the text grows; keys repeated past the slack are all written.
TEST(TextAppenderTest, GivesWhatPlainAppendsGive) {
  std::string text = "MELODY:";
  std::string expected = text;
  const std::string longText(300, 'x');
  {
    TextAppender out(text);
    for (int i = 0; i < 400; ++i) {
      out += 'a';
      char* at = out.Room(i % 50 == 0 ? 2000 : 30);
      *at++ = '#';
      at = PutRepeated(at, '0', i % 13);
      at = PutIf(at, '(', i % 2 == 0);
      out.Wrote(WriteNumber(at, i));
      out += std::string_view("r4r3");
      expected += "a#" + std::string(static_cast<std::size_t>(i % 13), '0') +
                  (i % 2 == 0 ? "(" : "") + std::to_string(i) + "r4r3";
      if (i % 97 == 0) {
        out += longText;
        expected += longText;
      }
      ASSERT_EQ(out.size(), expected.size());
    }
    EXPECT_EQ(out.Text(), expected);
    out += ',';
    expected += ',';
  }
  EXPECT_EQ(text, expected);
}

TEST(WriteNumberTest, WritesWhatToStringWrites) {
  for (long number : {0L, 7L, 9L, 10L, 42L, 99L, 100L, 12345L, -1L, -10L, LONG_MAX, LONG_MIN}) {
    char digits[kMostNumberDigits];
    char* end = WriteNumber(digits, number);
    EXPECT_EQ(std::string(digits, static_cast<std::size_t>(end - digits)), std::to_string(number)) << number;
  }
}

TEST(ByteSetTest, HoldsItsMembersOnly) {
  constexpr ByteSet kLetters("cdefgahb");
  EXPECT_TRUE(kLetters.Contains('c'));
  EXPECT_TRUE(kLetters.Contains('b'));
  EXPECT_FALSE(kLetters.Contains('p'));
  EXPECT_FALSE(kLetters.Contains('C'));
  EXPECT_FALSE(kLetters.Contains('\xC3'));
}

}  // namespace
}  // namespace tv
