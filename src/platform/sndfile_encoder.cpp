/*
 * Writes audio through libsndfile. OpenSndfileEncoder turns the format into a libsndfile code,
 * opens the path and sets the title and clipping; the SndfileEncoder it returns then owns the
 * handle, taking float frames through Write until Finish closes the file.
 */
#include "platform/sndfile_encoder.h"

#include <sndfile.h>

#include <optional>

namespace tv {
namespace {

std::optional<int> SndfileFormat(AudioFormat format) {
  switch (format) {
    case AudioFormat::Ogg: return SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    case AudioFormat::Mp3: return SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
    case AudioFormat::Flac: return SF_FORMAT_FLAC | SF_FORMAT_PCM_16;
    case AudioFormat::Wav: return SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    // No code here makes OpenSndfileEncoder return null before it touches the path.
    case AudioFormat::M4r: return std::nullopt;
  }
  return std::nullopt;
}

class SndfileEncoder : public AudioEncoder {
 public:
  explicit SndfileEncoder(SNDFILE* file) : file_(file) {}
  ~SndfileEncoder() override {
    // Covers an encoder dropped without Finish, which leaves a null handle behind so that the file
    // is not closed twice.
    if (file_ != nullptr) sf_close(file_);
  }
  SndfileEncoder(const SndfileEncoder&) = delete;
  SndfileEncoder& operator=(const SndfileEncoder&) = delete;

  bool Write(const float* interleaved, long frames) override {
    // Counts are in frames, not samples: 1024 stereo frames read 2048 floats. A short count is a
    // failed write.
    return sf_writef_float(file_, interleaved, frames) == frames;
  }
  bool Finish() override {
    bool ok = sf_close(file_) == 0;
    file_ = nullptr;
    return ok;
  }

 private:
  SNDFILE* file_;
};

}  // namespace

std::unique_ptr<AudioEncoder> OpenSndfileEncoder(AudioFormat format, const std::string& path,
                                                 const StreamShape& shape) {
  std::optional<int> sndfileFormat = SndfileFormat(format);
  if (!sndfileFormat) return nullptr;
  SF_INFO info{};
  info.samplerate = shape.sampleRate;
  info.channels = shape.channels;
  info.format = *sndfileFormat;
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  if (file == nullptr) return nullptr;
  // Tags go in before the first sample: the Vorbis and ID3 headers come first.
  sf_set_string(file, SF_STR_TITLE, shape.title.c_str());
  // Floats beyond full scale then stick at the largest integer sample instead of wrapping round to
  // the opposite sign.
  sf_command(file, SFC_SET_CLIPPING, nullptr, SF_TRUE);
  return std::make_unique<SndfileEncoder>(file);
}

}  // namespace tv
