#include "core/octave_range.h"

#include <gtest/gtest.h>

#include "support/recording_dialogs.h"

namespace tv {
namespace {

struct RangeCase {
  std::string rtttl;
  int span;
  int expected;
};

class OctaveRangeTest : public ::testing::TestWithParam<RangeCase> {};

TEST_P(OctaveRangeTest, CentresTheWindowOnTheMostUsedOctaves) {
  MelodyRecord record;
  InitMelodyRecord(record, "");
  record.Rtttl = GetParam().rtttl;
  testing::RecordingDialogs dialogs;
  EXPECT_EQ(OctaveRange(record, GetParam().span, dialogs), GetParam().expected) << GetParam().rtttl;
  EXPECT_TRUE(dialogs.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Examples, OctaveRangeTest,
    ::testing::Values(
        RangeCase{"a:d=4,o=5,b=125:c,d,e,f", 3, 4},
        RangeCase{"a:d=4,o=5,b=125:c,d,e,f,c6,d6,c7", 3, 5},
        RangeCase{"a:d=4,o=5,b=125:c,d,c6", 2, 5},
        RangeCase{"a:d=4,o=5,b=125:c,d", 2, 4},
        RangeCase{"a:d=4,o=5,b=125:c", 4, 3},
        // pauses count with the octave they carry
        RangeCase{"a:d=4,o=7,b=125:p,p,p,c5", 3, 5},
        // only the most used octaves enter the average, however far the others are
        RangeCase{"a:d=4,o=5,b=125:c,c,c6,c6,c1", 2, 5},
        // four octaves equally used, span 3: the three highest are averaged
        RangeCase{"a:d=4,o=5,b=125:c4,c5,c6,c7", 3, 5},
        // the most used first, whatever their order in the melody
        RangeCase{"a:d=4,o=5,b=125:c4,c4,c4,c5,c6,c6,c7", 2, 4},
        // octave 0 is never ranked: it enters only a window of eleven
        RangeCase{"a:d=4,o=0,b=125:c,c,c,c5", 2, 4},
        RangeCase{"a:d=4,o=0,b=125:c,c5", 11, -3},
        RangeCase{"a:d=4,o=5,b=125:c,c6", 11, 0},
        RangeCase{"a:d=4,o=5,b=125:c,c6", 12, -2}));

TEST(OctaveRangeTest, ReportsAFailedParseAndGoesOn) {
  MelodyRecord record;
  InitMelodyRecord(record, "");
  record.Rtttl = "a:d=4,o=5,b=125:c,,d";
  testing::RecordingDialogs dialogs;
  EXPECT_EQ(OctaveRange(record, 3, dialogs), 4);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_NE(dialogs.shown[0].text.find("nota #3"), std::string::npos);
}

TEST(OctaveRangeTest, UncountableMelodiesAreNotConvertible) {
  // the last: only octave 0 is used, which a window of three does not reach
  for (std::string rtttl :
       {":d=4,o=5:c", "sin secciones", "a:d=4,o=12,b=125:c", "a:o=x:c", "a:d=4,o=0,b=125:c"}) {
    MelodyRecord record;
    InitMelodyRecord(record, "");
    record.Rtttl = rtttl;
    testing::RecordingDialogs dialogs;
    EXPECT_EQ(mGetOctaveRange(record, 4, 3, dialogs), std::nullopt) << rtttl;
    ASSERT_FALSE(dialogs.shown.empty());
    EXPECT_EQ(dialogs.shown.back().text, kNotConvertibleMessage);
    EXPECT_EQ(dialogs.shown.back().icon, DialogIcon::Exclamation);
  }
}

}  // namespace
}  // namespace tv
