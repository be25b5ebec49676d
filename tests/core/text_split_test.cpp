#include "core/text_split.h"

#include <gtest/gtest.h>

namespace tv {
namespace {

using Pieces = std::vector<std::string>;

struct SplitCase {
  std::string text;
  Pieces pieces;
};

class SplitTextTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitTextTest, SplitsAsTheListAlwaysHas) {
  EXPECT_EQ(SplitText(',', GetParam().text), GetParam().pieces);
}

// A comma at the end adds one empty piece and leaves the others alone. In "8c,8d,,8e" the number
// of pieces stays four, but 8c and 8e are lost.
INSTANTIATE_TEST_SUITE_P(
    Cases, SplitTextTest,
    ::testing::Values(SplitCase{"a,b,c", {"a", "b", "c"}},
                      SplitCase{"abc", {"abc"}},
                      SplitCase{"", {""}},
                      SplitCase{"a,b,", {"a", "b", ""}},
                      // an empty middle piece ends the split and empties slot 0
                      SplitCase{"a,,b", {"", "", ""}},
                      SplitCase{"8c,8d,,8e", {"", "8d", "", ""}},
                      SplitCase{",a,b", {"", ""}},
                      SplitCase{"a,b,,", {"", "b", "", ""}}));

TEST(SplitTextTest, AtMost5001Pieces) {
  std::string text;
  // 5000 commas and a last "c" make exactly 5001 pieces; one comma more throws.
  for (int i = 0; i < 5000; ++i) text += "c,";
  EXPECT_EQ(SplitText(',', text + "c").size(), 5001u);
  EXPECT_THROW(SplitText(',', text + "c,c"), ParseFailure);
}

// The delimiters are counted eight bytes at a time: each place in a word,
// the bytes left past the last word, and bytes that differ from the
// delimiter only in their top bit or are all ones must count right.
TEST(MostPiecesTest, CountsEveryDelimiterWhereverItSits) {
  for (std::size_t size = 0; size <= 17; ++size) {
    for (std::size_t at = 0; at < size; ++at) {
      std::string text(size, '\xAC');  // ',' with its top bit set
      text[at] = ',';
      if (at + 1 < size) text[at + 1] = '\xFF';
      EXPECT_EQ(MostPieces(',', text), 2u) << size << " " << at;
    }
    EXPECT_EQ(MostPieces(',', std::string(size, ',')), size + 1);
  }
}

TEST(SplitTextTest, PositionsPast32767Fail) {
  // Counted from one, the comma lands on 32767, the largest 16-bit value; with one more x it would
  // be at 32768.
  std::string text(32766, 'x');
  EXPECT_EQ(SplitText(',', text + ",").size(), 2u);  // a comma at 32767 is still found
  EXPECT_THROW(SplitText(',', text + "x,"), ParseFailure);
}

TEST(ReplaceAllTest, ReplacesEveryOccurrenceAndLeavesResultInText) {
  std::string text = " a b  c ";
  ReplaceAll(text, " ", "");
  EXPECT_EQ(text, "abc");
  std::string untouched = "abc";
  ReplaceAll(untouched, "x", "y");
  EXPECT_EQ(untouched, "abc");
  std::string growing = "aa";
  ReplaceAll(growing, "a", "aa");
  EXPECT_EQ(growing, "aaaa");
}

// Positions count in the text as replaced so far: the blank at 32768 of the
// shortened text fails, and text keeps what was replaced before it.
TEST(ReplaceAllTest, AnOccurrencePastPosition32767Fails) {
  std::string fits = " " + std::string(32766, 'a') + " b";
  ReplaceAll(fits, " ", "");
  EXPECT_EQ(fits, std::string(32766, 'a') + "b");
  std::string past = " " + std::string(32767, 'a') + " b c";
  EXPECT_THROW(ReplaceAll(past, " ", ""), ParseFailure);
  EXPECT_EQ(past, std::string(32767, 'a') + " b c");
}

// The 16-bit limit counts characters: 20,000 "é" (40,000 bytes) fit, and
// the limit falls after character 32767 whatever its bytes.
TEST(TextLimitTest, CountsCharactersNotBytes) {
  std::string accents;
  for (int i = 0; i < 20000; ++i) accents += "é";
  EXPECT_EQ(FindPosition(accents + ":", ":"), 40001);
  EXPECT_EQ(SplitText(',', accents + ",c").size(), 2u);
  std::string spaced = accents + " c";
  ReplaceAll(spaced, " ", "");
  EXPECT_EQ(spaced, accents + "c");

  std::string limit;
  for (int i = 0; i < 32766; ++i) limit += "é";
  EXPECT_EQ(FindPosition(limit + ":", ":"), 2 * 32766 + 1);
  EXPECT_THROW(FindPosition(limit + "é:", ":"), ParseFailure);
  EXPECT_EQ(SplitText(',', limit + ",").size(), 2u);
  EXPECT_THROW(SplitText(',', limit + "é,"), ParseFailure);
  std::string past = " " + limit + "é b";
  EXPECT_THROW(ReplaceAll(past, " ", ""), ParseFailure);
  EXPECT_EQ(past, limit + "é b");
}

}  // namespace
}  // namespace tv
