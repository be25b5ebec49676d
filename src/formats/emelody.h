#pragma once

#include <string>

#include "core/dialogs.h"
#include "core/melody_record.h"
#include "formats/format_row.h"

namespace tv {

// An EMelody object: header, one "MELODY:" line in which a letter's case
// tells long from short, and "END:EMELODY". Octaves above baseOctave are the
// upper EMelody octave. Once the melody parses, messages is emptied and given
// a line per invalid duration or octave.
std::string ConvertEMelody(MelodyRecord& melody, std::string& messages, int baseOctave,
                           Dialogs& dialogs);

// The EMelody row of the format table.
FormatRow EMelodyFormat();

}  // namespace tv
