/*
 * Measures audio files by running ffprobe and ffmpeg as child processes. ProbeAudio must come
 * first, since DecodeAudio takes the channel count and sample rate from its result; the raw
 * samples from ffmpeg carry neither. The measuring methods then turn moments in seconds into
 * positions in the interleaved samples.
 */
#include "decoded_audio.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <nlohmann/json.hpp>

#include "support/run_program.h"

namespace tv::testing {
namespace {

// Accepts the tag in lower or upper case and returns an empty text when there is none.
std::string TitleIn(const nlohmann::json& holder) {
  if (!holder.contains("tags")) return "";
  for (const auto& [key, value] : holder["tags"].items()) {
    if (key == "title" || key == "TITLE") return value.get<std::string>();
  }
  return "";
}

// The floor of 1e-12 keeps the logarithm finite: silence gives -240 dB instead of minus infinity.
// A level of 0.5 gives about -6 dB.
double Decibels(double level) { return 20 * std::log10(std::max(level, 1e-12)); }

}  // namespace

AudioProbe ProbeAudio(const std::string& path) {
  ProgramRun run = RunProgram(TV_FFPROBE, {"-v", "error", "-show_entries",
                                           "format=duration,format_name:format_tags=title:stream=codec_name,"
                                           "sample_rate,channels:stream_tags=title",
                                           "-of", "json", path});
  AudioProbe probe;
  // On failure the caller gets the default probe, with empty texts and zero numbers.
  if (run.exitCode != 0) return probe;
  nlohmann::json answer = nlohmann::json::parse(run.out);
  const nlohmann::json& stream = answer["streams"][0];
  probe.codec = stream["codec_name"];
  // ffprobe writes the sample rate and the duration as JSON strings but the channels as a number,
  // hence the different conversions.
  probe.sampleRate = std::stoi(stream["sample_rate"].get<std::string>());
  probe.channels = stream["channels"];
  probe.container = answer["format"]["format_name"];
  probe.seconds = std::stod(answer["format"]["duration"].get<std::string>());
  probe.title = TitleIn(answer["format"]);
  // Some containers, such as Ogg, keep their tags on the stream.
  if (probe.title.empty()) probe.title = TitleIn(stream);
  return probe;
}

DecodedAudio DecodeAudio(const std::string& path, const AudioProbe& probe) {
  // The samples arrive on standard output as 32-bit little-endian floats, so the plain copy below
  // needs a little-endian machine.
  ProgramRun run = RunProgram(TV_FFMPEG, {"-v", "error", "-i", path, "-f", "f32le", "-"});
  DecodedAudio audio{probe.channels, probe.sampleRate, {}};
  audio.samples.resize(run.out.size() / sizeof(float));
  std::memcpy(audio.samples.data(), run.out.data(), audio.samples.size() * sizeof(float));
  return audio;
}

double DecodedAudio::PeakDecibels() const {
  float peak = 0;
  for (float sample : samples) peak = std::max(peak, std::abs(sample));
  return Decibels(peak);
}

double DecodedAudio::RmsDecibels(double from, double to) const {
  // The frame is rounded down before multiplying by the channels, so the window starts on a whole
  // frame. At 44100 Hz in stereo, 0.5 s is frame 22050 and index 44100.
  auto first = static_cast<std::size_t>(from * sampleRate) * channels;
  auto last = std::min(samples.size(), static_cast<std::size_t>(to * sampleRate) * channels);
  double sum = 0;
  for (std::size_t i = first; i < last; ++i) sum += samples[i] * samples[i];
  // An empty window, or one that starts past the end, counts as silence and avoids a division by
  // zero.
  return last > first ? Decibels(std::sqrt(sum / static_cast<double>(last - first))) : Decibels(0);
}

// The window must lie inside the decoded samples and must not be empty. Dividing by its length
// makes windows of different sizes comparable: a sine of amplitude A at this frequency gives about
// A/2 over whole periods.
double DecodedAudio::Strength(double frequency, double from, double to) const {
  // Goertzel's single-frequency DFT over the first channel.
  const double coefficient = 2 * std::cos(2 * M_PI * frequency / sampleRate);
  double previous = 0;
  double beforePrevious = 0;
  auto first = static_cast<std::size_t>(from * sampleRate);
  auto last = static_cast<std::size_t>(to * sampleRate);
  for (std::size_t frame = first; frame < last; ++frame) {
    double current = samples[frame * channels] + coefficient * previous - beforePrevious;
    beforePrevious = previous;
    previous = current;
  }
  double power = previous * previous + beforePrevious * beforePrevious -
                 coefficient * previous * beforePrevious;
  // Rounding can leave a tiny negative power, whose square root would be NaN.
  return std::sqrt(std::max(power, 0.0)) / static_cast<double>(last - first);
}

}  // namespace tv::testing
