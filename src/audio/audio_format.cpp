/*
 * Holds one table of the audio formats and answers lookups by enum value, name or file extension
 * by walking its rows in order.
 */
#include "audio/audio_format.h"

#include "core/file_extension.h"
#include "core/letter_case.h"

namespace tv {

const std::vector<AudioFormatInfo>& AudioFormats() {
  // The iPhone refuses ring tones longer than 40 seconds.
  static const std::vector<AudioFormatInfo> formats = {
      {AudioFormat::Ogg, "ogg", ".ogg", "OGG Vorbis (Android)", std::nullopt},
      {AudioFormat::M4r, "m4r", ".m4r", "M4R (tono de iPhone)", 40.0},
      {AudioFormat::Mp3, "mp3", ".mp3", "MP3", std::nullopt},
      {AudioFormat::Flac, "flac", ".flac", "FLAC (sin pérdida)", std::nullopt},
      {AudioFormat::Wav, "wav", ".wav", "WAV (sin comprimir)", std::nullopt},
  };
  return formats;
}

// The reference points into the static table and so stays valid. A value without a row gets the
// first one, Ogg.
const AudioFormatInfo& InfoOf(AudioFormat format) {
  for (const AudioFormatInfo& info : AudioFormats()) {
    if (info.format == format) return info;
  }
  return AudioFormats().front();
}

std::optional<AudioFormat> AudioFormatNamed(const std::string& name) {
  for (const AudioFormatInfo& info : AudioFormats()) {
    // Only the given name is lowered, so the names in the table must be in lower case to be found.
    if (LowerLetters(name) == info.name) return info.format;
  }
  return std::nullopt;
}

std::optional<AudioFormat> AudioFormatOfPath(const std::string& path) {
  for (const AudioFormatInfo& info : AudioFormats()) {
    if (HasExtension(path, info.extension)) return info.format;
  }
  return std::nullopt;
}

}  // namespace tv
