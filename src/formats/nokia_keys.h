#pragma once

#include <string>

#include "core/dialogs.h"
#include "core/melody_record.h"
#include "formats/format_row.h"

namespace tv {

// The keys pressed in the Nokia composer to enter the melody, one group per
// note or pause, each followed by a space. Appends its instructions and
// warnings to messages.
std::string ConvertNokiaKeys(MelodyRecord& melody, std::string& messages, int baseOctave,
                             Dialogs& dialogs);

// The Nokia keypress row of the format table.
FormatRow NokiaKeysFormat();

}  // namespace tv
