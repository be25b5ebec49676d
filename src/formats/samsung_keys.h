#pragma once

#include <string>

#include "core/dialogs.h"
#include "core/melody_record.h"
#include "formats/format_row.h"

namespace tv {

// The keys pressed in a Samsung type 1 composer, one group per note or pause
// (a dotted note adds a pause group), each followed by a space. Appends its
// warnings to messages.
std::string ConvertSamsungKeys1(MelodyRecord& melody, std::string& messages, int baseOctave,
                                Dialogs& dialogs);

// The same for the type 2 composer, whose arrow keys are written "<", ">"
// and "^"; dots are not written.
std::string ConvertSamsungKeys2(MelodyRecord& melody, std::string& messages, int baseOctave,
                                Dialogs& dialogs);

// The type 1 row of the format table.
FormatRow SamsungKeys1Format();

// The type 2 row of the format table.
FormatRow SamsungKeys2Format();

}  // namespace tv
