#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "audio/audio_format.h"
#include "core/atomic_file.h"

namespace tv {

// A WAV file of 16-bit PCM samples written block by block as they come, so
// that a long melody never sits whole in memory. The header's sizes are
// filled in by Finish, which puts the file in place atomically.
class WavFileWriter {
 public:
  WavFileWriter(const std::string& path, int channels, int sampleRate,
                std::uint64_t largestDataBytes = kLargestWavDataBytes);

  bool IsOpen() const { return file_.IsOpen(); }
  // Appends interleaved samples; false when they could not be written or
  // would take the file past what a WAV file can hold (nothing is kept then).
  bool Append(const std::vector<std::int16_t>& samples);
  bool Finish();
  // Whether a block was refused for taking the file past that size.
  bool Full() const { return full_; }

 private:
  bool WriteHeader();

  AtomicFile file_;
  int channels_;
  int sampleRate_;
  std::uint64_t largestDataBytes_;
  std::uint64_t dataBytes_ = 0;
  bool failed_ = false;
  bool full_ = false;
};

}  // namespace tv
