#pragma once

#include <string>

#include "core/dialogs.h"
#include "core/melody_record.h"

namespace tv {

// A converter to a text format: parses the record itself, writes its warning
// lines into messages and returns the text to show (empty on failure).
using TextConverter = std::string (*)(MelodyRecord& record, std::string& messages, int baseOctave,
                                      Dialogs& dialogs);

}  // namespace tv
