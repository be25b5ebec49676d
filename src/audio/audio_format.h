#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tv {

// The audio files a ring tone is exported to.
enum class AudioFormat { Ogg, M4r, Mp3, Flac, Wav };

struct AudioFormatInfo {
  AudioFormat format;
  const char* name;         // as given to --format
  const char* extension;    // with its dot
  const char* description;  // for the save dialog's filters, in Spanish
  // The longest ring tone the phones that use the format take, in seconds.
  std::optional<double> longestSeconds;
};

// The most sample bytes a WAV file holds: its sizes are 32-bit and count the
// header too.
inline constexpr std::uint64_t kLargestWavDataBytes = 0xFFFFFFFFULL - 36;

// Every format, in the order the save dialog offers them.
const std::vector<AudioFormatInfo>& AudioFormats();
const AudioFormatInfo& InfoOf(AudioFormat format);

// The format of a name ("ogg", "M4R") or of a file name's extension; nothing
// when no format has it.
std::optional<AudioFormat> AudioFormatNamed(const std::string& name);
std::optional<AudioFormat> AudioFormatOfPath(const std::string& path);

}  // namespace tv
