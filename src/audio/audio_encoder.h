#pragma once

#include <memory>
#include <string>

#include "audio/audio_format.h"

namespace tv {

// What an encoded stream is made of.
struct StreamShape {
  int channels = 2;
  int sampleRate = 44100;
  std::string title;  // the melody's name, for the file's title tag
};

// An audio file being written: interleaved float samples in -1..1 go in
// block by block; Finish completes the file.
class AudioEncoder {
 public:
  virtual ~AudioEncoder() = default;
  virtual bool Write(const float* interleaved, long frames) = 0;
  virtual bool Finish() = 0;
};

// The encoders of every audio format, from the library the command loads
// when it needs them.
class AudioCodecs {
 public:
  virtual ~AudioCodecs() = default;
  // An encoder writing to the path, or nothing when the file cannot be made.
  virtual std::unique_ptr<AudioEncoder> Open(AudioFormat format, const std::string& path,
                                             const StreamShape& shape) = 0;
};

}  // namespace tv
