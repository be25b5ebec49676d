#pragma once

#include <string>
#include <vector>

namespace tv::testing {

// What ffprobe says of an audio file.
struct AudioProbe {
  std::string codec;
  std::string container;
  std::string title;
  int sampleRate = 0;
  int channels = 0;
  double seconds = 0;
};

AudioProbe ProbeAudio(const std::string& path);

// An audio file decoded by ffmpeg into float samples, interleaved.
struct DecodedAudio {
  int channels = 0;
  int sampleRate = 0;
  std::vector<float> samples;

  double PeakDecibels() const;
  // The loudness of the sound between two moments, in dBFS.
  double RmsDecibels(double from, double to) const;
  // The strength of one frequency between two moments (first channel).
  double Strength(double frequency, double from, double to) const;
};

DecodedAudio DecodeAudio(const std::string& path, const AudioProbe& probe);

}  // namespace tv::testing
