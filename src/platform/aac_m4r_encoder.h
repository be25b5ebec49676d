#pragma once

#include <memory>

#include "audio/audio_encoder.h"

namespace tv {

// An iPhone ring tone: AAC (FFmpeg's own encoder, 128 kb/s) in an MP4
// container written by the "ipod" muxer; nothing when the file cannot be made.
std::unique_ptr<AudioEncoder> OpenM4rEncoder(const std::string& path, const StreamShape& shape);

}  // namespace tv
