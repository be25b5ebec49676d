#pragma once

#include <string>

#include "audio/audio_encoder.h"

// The one function the encoder library exports.
#define TV_AUDIO_CODECS_ENTRY tv_audio_codecs

namespace tv {

// The audio encoders, from their own shared library (libsndfile and FFmpeg
// behind it), loaded at the first call and kept for the run. Nothing when it
// cannot be loaded; failure then says why, in Spanish.
AudioCodecs* LoadAudioCodecs(std::string& failure);

}  // namespace tv
