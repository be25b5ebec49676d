// The library of audio encoders, loaded by the commands that write audio
// files, so that the others never load libsndfile or FFmpeg.
#include "platform/aac_m4r_encoder.h"
#include "platform/audio_codecs_library.h"
#include "platform/loaded_module.h"
#include "platform/sndfile_encoder.h"

namespace tv {
namespace {

class LibraryCodecs : public AudioCodecs {
 public:
  std::unique_ptr<AudioEncoder> Open(AudioFormat format, const std::string& path,
                                     const StreamShape& shape) override {
    if (format == AudioFormat::M4r) return OpenM4rEncoder(path, shape);
    return OpenSndfileEncoder(format, path, shape);
  }
};

}  // namespace
}  // namespace tv

TV_MODULE_ENTRY(tv::AudioCodecs, TV_AUDIO_CODECS_ENTRY) {
  static tv::LibraryCodecs codecs;
  return &codecs;
}
