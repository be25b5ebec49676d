/*
 * Checks numbers that keep their written form, and rounding to whole numbers with halves going to
 * even.
 */
#include "core/number_text.h"

#include <gtest/gtest.h>

#include "core/rounding.h"

namespace tv {
namespace {

TEST(NumberTextTest, KeepsTheTextAndReadsItsNumber) {
  NumberText written("04");
  EXPECT_EQ(written.Text(), "04");
  EXPECT_EQ(written.Int(), 4);
  EXPECT_EQ(NumberText(5L).Text(), "5");
  EXPECT_EQ(NumberText("12 ").Number(), 12);
  EXPECT_EQ(NumberText("-3").Number(), -3);
  // Number() answers bad text with no value, Int() by throwing.
  for (const char* bad : {"", "x", "4x", "4.5", " "}) {
    EXPECT_EQ(NumberText(bad).Number(), std::nullopt) << bad;
    EXPECT_THROW(NumberText(bad).Int(), NotANumber) << bad;
  }
  EXPECT_TRUE(NumberText().IsEmpty());
  EXPECT_FALSE(NumberText(0L).IsEmpty());
}

TEST(RoundingTest, HalvesGoToTheEvenNeighbour) {
  EXPECT_EQ(RoundHalfEven(62.5), 62);
  EXPECT_EQ(RoundHalfEven(187.5), 188);
  EXPECT_EQ(RoundHalfEven(93.75), 94);
  EXPECT_EQ(RoundHalfEven(-2.5), -2);
  EXPECT_EQ(RoundHalfEven(0.49), 0);
  // The first two lie outside the signed 64-bit range of about ±9.2e18.
  for (double unfit : {1.9e19, -1e19, std::nan("")}) {
    EXPECT_THROW(RoundHalfEven(unfit), std::overflow_error) << unfit;
  }
}

}  // namespace
}  // namespace tv
