#pragma once

#include <optional>
#include <string>

#include "audio/audio_encoder.h"
#include "audio/audio_format.h"
#include "audio/melody_renderer.h"
#include "core/dialogs.h"
#include "core/melody_record.h"

namespace tv {

struct RingToneRequest {
  AudioFormat format = AudioFormat::Ogg;
  // Repeat the melody and cut it here; the melody once when left out.
  std::optional<double> seconds;
  std::string outPath;
};

inline constexpr const char* kExportTitle = "Exportar tono";

// Exports the melody in record.Rtttl as an audio ring tone: parses it,
// renders it through the synthesizer (repeated and faded as the request
// says), brings its peak to -1 dBFS and encodes it with the melody's name as
// its title, replacing the file at the request's path in one piece. The user
// is told what happened; true when the file was written. A melody that does
// not parse or has no note that sounds writes nothing.
bool ExportRingTone(MelodyRecord& record, const RingToneRequest& request, MelodyRenderer& renderer,
                    AudioCodecs& codecs, Dialogs& dialogs);

}  // namespace tv
