#pragma once

#include "formats/format_row.h"

namespace tv {

// The rows that save a file where the user chooses instead of showing the
// converted melody: a Kyocera KWS file, a standard MIDI file, and a Nokia
// Smart Messaging ring tone (.ott) for phones that take ring tones by SMS
// or infrared.
FormatRow KwsFormat();
FormatRow MidiFormat();
FormatRow OttFormat();

}  // namespace tv
