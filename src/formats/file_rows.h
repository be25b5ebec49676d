#pragma once

#include <functional>
#include <optional>

#include "formats/dispatcher.h"

namespace tv {

// The octave window of the KWS row, asked for after the save dialog.
using OctaveWindow = std::function<std::optional<int>()>;

// The two dispatch rows that save a file where the user chooses instead of
// showing the converted melody: Kyocera KWS and standard MIDI.
ConversionOutcome SaveKwsFile(MelodyRecord& record, const ConversionRequest& request,
                              ConversionServices& services, ConversionView& view,
                              const OctaveWindow& window);
ConversionOutcome SaveMidiFile(MelodyRecord& record, const ConversionRequest& request,
                               ConversionServices& services, ConversionView& view);

}  // namespace tv
