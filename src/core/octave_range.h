#pragma once

#include <optional>

#include "core/dialogs.h"
#include "core/melody_record.h"

namespace tv {

// The lowest octave of the RangeSpan-octave window that suits the melody
// best. Parses the record and reports a failed parse first. A melody whose
// octaves cannot be counted (none counted, or one outside 0 to 10) is
// reported as not convertible and gives no window.
std::optional<int> OctaveRange(MelodyRecord& record, int rangeSpan, Dialogs& dialogs);

// The octave form's entry point; defaultOctave is accepted and not used.
std::optional<int> mGetOctaveRange(MelodyRecord& record, int defaultOctave, int rangeSpan,
                                   Dialogs& dialogs);

extern const char* const kNotConvertibleMessage;

}  // namespace tv
