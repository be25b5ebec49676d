#pragma once

#include <string>

#include "core/dialogs.h"
#include "core/melody_record.h"
#include "formats/format_row.h"

namespace tv {

// The keys pressed in a Motorola melody composer, one group per note or
// pause, each followed by a space. Replaces messages with its two
// instruction lines.
std::string ConvertMotorolaKeys(MelodyRecord& melody, std::string& messages, int baseOctave,
                                Dialogs& dialogs);

// The Motorola keypress row of the format table.
FormatRow MotorolaKeysFormat();

}  // namespace tv
