#pragma once

#include <string>

#include "core/dialogs.h"
#include "core/melody_record.h"
#include "formats/format_row.h"

namespace tv {

// The ring-tone short message of Motorola phones: a prefix, one code per note
// for the first 35 notes, "&&" and two check characters. Once the melody
// parses, messages is emptied and given its own lines; a baseOctave of 0
// stands for 5.
std::string ConvertMotorolaSms(MelodyRecord& melody, std::string& messages, int baseOctave,
                               Dialogs& dialogs);

// The SMS row of the format table.
FormatRow MotorolaSmsFormat();

}  // namespace tv
