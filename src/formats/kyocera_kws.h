#pragma once

#include <optional>
#include <string>

#include "core/melody_record.h"

namespace tv {

// The KWS note number: (octave − 4) × 12 + semitone (c 1 … b 12, 0 for any
// other text), or -1 for a pause "p".
long NoteNumber(std::string_view note, long octave);

// The bytes of the Kyocera KWS file of the notes the last parse left, with the
// melody octaves mapped onto the phone's three from baseOctave up; nothing
// when a value cannot be converted (a field that is not a number, a length
// that does not fit the two length bytes).
std::optional<std::string> KwsFileBytes(const MelodyRecord& melody, int baseOctave);

// Writes that file to the record's OutputFile in one piece, replacing any
// file there: 0 when written, -1 when anything failed (the old file then stays).
int WriteKwsFile(const MelodyRecord& melody, int baseOctave);

}  // namespace tv
