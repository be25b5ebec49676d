#pragma once

#include <string>

#include "audio/ring_tone_export.h"
#include "audio/sound.h"
#include "core/dialogs.h"

namespace tv {

// Exports a ring tone with the program's own synthesizer, as both front ends
// do: the synthesizer's and the codecs' libraries loaded on first use, the
// SoundFont setting and sound given, rendered with export's lean voices and
// in mono, as a phone's single speaker plays it. False when nothing was
// written; the user was told why.
bool ExportRingToneFile(const std::string& soundFontSetting, Sound sound, MelodyRecord& record,
                        const RingToneRequest& request, Dialogs& dialogs);

}  // namespace tv
