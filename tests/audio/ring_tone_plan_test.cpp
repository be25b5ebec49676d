/*
 * Checks how a ring tone's length, fade and cap are planned from the melody's length, the
 * requested seconds and a format's limit, and then the two gain functions applied to the samples.
 */
#include "audio/ring_tone_plan.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tv {
namespace {

// With 1000 frames a second one frame is a millisecond, so 2.5 seconds read as 2500 in the table.
constexpr int kRate = 1000;

struct PlanCase {
  const char* what;
  double melodySeconds;
  std::optional<double> requested;
  std::optional<double> longest;
  long totalFrames;
  long fadeFrames;
  bool capped;
};

TEST(RingTonePlan, LengthAndFadeFollowTheRequestAndTheFormatsLimit) {
  const PlanCase cases[] = {
      {"the melody once ends with a short fade", 2.5, std::nullopt, std::nullopt, 2500, 10, false},
      {"repeated up to the seconds, cut with a fade", 2.5, 6.0, std::nullopt, 6000, 500, false},
      {"cut inside the first pass", 2.5, 1.0, std::nullopt, 1000, 500, false},
      {"a fade never longer than the tone", 2.5, 0.2, std::nullopt, 200, 200, false},
      {"a long melody cut at the limit", 55.0, std::nullopt, 40.0, 40000, 500, true},
      {"seconds past the limit cut at the limit", 2.5, 60.0, 40.0, 40000, 500, true},
      {"seconds within the limit kept", 2.5, 30.0, 40.0, 30000, 500, false},
  };
  // A melody that ends by itself fades over 10 frames and a cut one over 500, but never over more
  // than the tone has: 0.2 seconds give 200. The period stays the whole melody even when the tone
  // is shorter, so 55 seconds capped at 40 still have a period of 55000.
  for (const PlanCase& c : cases) {
    RingTonePlan plan = PlanRingTone(c.melodySeconds, c.requested, c.longest, kRate);
    EXPECT_EQ(plan.periodFrames, std::lround(c.melodySeconds * kRate)) << c.what;
    EXPECT_EQ(plan.totalFrames, c.totalFrames) << c.what;
    EXPECT_EQ(plan.fadeFrames, c.fadeFrames) << c.what;
    EXPECT_EQ(plan.capped, c.capped) << c.what;
  }
}

// The tone has 6000 frames and the fade 500, so it starts at 5500. Frame 5750 has 250 of 500 left,
// a gain of 0.5, and the last frame, 5999, still has 1/500.
TEST(RingTonePlan, TheFadeFallsFromFullToSilenceOverItsLastFrames) {
  RingTonePlan plan = PlanRingTone(2.5, 6.0, std::nullopt, kRate);
  EXPECT_EQ(FadeGain(plan, 0), 1.0F);
  EXPECT_EQ(FadeGain(plan, 5500), 1.0F);
  EXPECT_FLOAT_EQ(FadeGain(plan, 5750), 0.5F);
  EXPECT_FLOAT_EQ(FadeGain(plan, 5999), 1.0F / 500);
}

TEST(RingTonePlan, NormalisingBringsAnyPeakToMinusOneDecibel) {
  for (float peak : {0.01F, 0.3F, 1.0F, 2.5F}) {
    EXPECT_NEAR(20 * std::log10(peak * NormalisingGain(peak)), -1.0, 1e-4) << peak;
  }
  EXPECT_EQ(NormalisingGain(0), 1.0F);  // silence stays silence
}

}  // namespace
}  // namespace tv
