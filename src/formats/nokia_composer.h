#pragma once

#include <string>

#include "core/dialogs.h"
#include "core/melody_record.h"
#include "formats/format_row.h"

namespace tv {

// The melody as the Nokia composer shows it once typed in: one group such as
// 8#a1 per note, each followed by a space. Appends its warnings to messages.
std::string ConvertNokiaComposer(MelodyRecord& melody, std::string& messages, int baseOctave,
                                 Dialogs& dialogs);

// The composer row of the format table.
FormatRow NokiaComposerFormat();

}  // namespace tv
