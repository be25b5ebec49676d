#pragma once

#include <functional>
#include <optional>

#include "formats/dispatcher.h"

namespace tv {

// The octave window of the KWS row, asked for after the save dialog.
using OctaveWindow = std::function<std::optional<int>()>;

// The dispatch rows that save a file where the user chooses instead of
// showing the converted melody.
ConversionOutcome SaveKwsFile(MelodyRecord& record, const ConversionRequest& request,
                              ConversionServices& services, ConversionView& view,
                              const OctaveWindow& window);
ConversionOutcome SaveMidiFile(MelodyRecord& record, const ConversionRequest& request,
                               ConversionServices& services, ConversionView& view);
// A Nokia Smart Messaging ring tone (.ott), for phones that take ring tones
// by SMS or infrared.
ConversionOutcome SaveOttFile(MelodyRecord& record, const ConversionRequest& request,
                              ConversionServices& services, ConversionView& view);

}  // namespace tv
