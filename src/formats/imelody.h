#pragma once

#include <string>

#include "core/dialogs.h"
#include "core/melody_record.h"
#include "formats/format_row.h"

namespace tv {

// A complete iMelody 1.2 object: header lines, the folded "MELODY:" line and
// "END:IMELODY". Octaves fold into the four-octave window that starts at
// baseOctave. Once the melody parses, messages is emptied and given a line
// per invalid duration or octave.
std::string ConvertIMelody(MelodyRecord& melody, std::string& messages, int baseOctave,
                           Dialogs& dialogs);

// The iMelody note string for Motorola keypads: every note re-expressed at
// tempo 125, octaves folded into the three-octave window that starts at
// baseOctave. Once the melody parses, messages holds its two lines.
std::string ConvertMotorolaIMelody(MelodyRecord& melody, std::string& messages, int baseOctave,
                                   Dialogs& dialogs);

// The iMelody row of the format table.
FormatRow IMelodyFormat();

// The Motorola iMelody row of the format table.
FormatRow MotorolaIMelodyFormat();

}  // namespace tv
