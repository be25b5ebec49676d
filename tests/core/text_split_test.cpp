/*
 * Checks the splitting and replacing that the RTTTL parser builds on, above all the results for
 * empty pieces and the limits at which SplitText throws ParseFailure.
 */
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

TEST(SplitTextTest, PositionsPast32767Fail) {
  // Counted from one, the comma lands on 32767, the largest 16-bit value; with one more x it would
  // be at 32768.
  std::string text(32766, 'x');
  EXPECT_EQ(SplitText(',', text + ",").size(), 2u);  // a comma at 32767 is still found
  EXPECT_THROW(SplitText(',', text + "x,"), ParseFailure);
}

TEST(ReplaceAllTest, ReplacesEveryOccurrenceAndLeavesResultInText) {
  std::string text = " a b  c ";
  EXPECT_EQ(ReplaceAll(text, " ", ""), "abc");
  EXPECT_EQ(text, "abc");
  std::string untouched = "abc";
  EXPECT_EQ(ReplaceAll(untouched, "x", "y"), "abc");
  // Inserted text is not searched again, or replacing "a" by "aa" would never end.
  std::string growing = "aa";
  EXPECT_EQ(ReplaceAll(growing, "a", "aa"), "aaaa");
}

}  // namespace
}  // namespace tv
