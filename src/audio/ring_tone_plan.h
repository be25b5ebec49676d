#pragma once

#include <optional>

namespace tv {

// How long a ring tone is and where it fades, in frames.
struct RingTonePlan {
  long periodFrames = 0;  // one pass of the melody; it starts again after each
  long totalFrames = 0;
  long fadeFrames = 0;    // the last frames fade out to silence
  bool capped = false;    // cut to the longest the format allows
};

// A fade of its own where the ring tone is cut inside the melody, and a short
// one where the melody ends by itself, so that the cut release does not click.
inline constexpr double kCutFadeSeconds = 0.5;
inline constexpr double kEndFadeSeconds = 0.01;

// The melody once, or repeated and cut at the requested seconds; never
// longer than the format's longest.
RingTonePlan PlanRingTone(double melodySeconds, std::optional<double> requestedSeconds,
                          std::optional<double> longestSeconds, int sampleRate);

// The gain of the fade at a frame: 1 before it, falling straight to 0 at the end.
float FadeGain(const RingTonePlan& plan, long frame);

// The gain that brings a peak to -1 dBFS.
float NormalisingGain(float peak);

}  // namespace tv
