#pragma once

#include <memory>

#include "audio/audio_encoder.h"

namespace tv {

// OGG Vorbis, MP3, FLAC and 16-bit WAV through libsndfile; nothing for the
// formats it does not write or a file it cannot make.
std::unique_ptr<AudioEncoder> OpenSndfileEncoder(AudioFormat format, const std::string& path,
                                                 const StreamShape& shape);

}  // namespace tv
