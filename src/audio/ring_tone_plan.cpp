/*
 * Plans a ring tone in sample frames, from its length, repeat period and fade, and supplies the
 * gains applied when it is encoded.
 */
#include "audio/ring_tone_plan.h"

#include <algorithm>
#include <cmath>

namespace tv {
namespace {

long Frames(double seconds, int sampleRate) { return std::lround(seconds * sampleRate); }

}  // namespace

RingTonePlan PlanRingTone(double melodySeconds, std::optional<double> requestedSeconds,
                          std::optional<double> longestSeconds, int sampleRate) {
  RingTonePlan plan;
  plan.periodFrames = std::max(1L, Frames(melodySeconds, sampleRate));
  double seconds = requestedSeconds.value_or(melodySeconds);
  bool cut = requestedSeconds.has_value();
  // A 25-second melody requested for 60 seconds with a limit of 40 gives 40 seconds: one full pass
  // and 15 seconds of the second.
  if (longestSeconds && seconds > *longestSeconds) {
    seconds = *longestSeconds;
    plan.capped = true;
    cut = true;
  }
  plan.totalFrames = Frames(seconds, sampleRate);
  plan.fadeFrames = std::min(plan.totalFrames, Frames(cut ? kCutFadeSeconds : kEndFadeSeconds, sampleRate));
  return plan;
}

float FadeGain(const RingTonePlan& plan, long frame) {
  long left = plan.totalFrames - frame;
  // Also avoids a division by zero when fadeFrames is 0. Within the fade, the last frame still has
  // the gain 1 / fadeFrames.
  if (left >= plan.fadeFrames) return 1.0F;
  return static_cast<float>(left) / static_cast<float>(plan.fadeFrames);
}

float NormalisingGain(float peak) {
  // This is -1 dB as an amplitude, about 0.891, so a peak of 0.5 gets a gain of about 1.78.
  // Silence keeps a gain of 1.
  const float target = std::pow(10.0F, -1.0F / 20.0F);
  return peak > 0 ? target / peak : 1.0F;
}

}  // namespace tv
