#pragma once

#include <optional>
#include <string>

#include "core/dialogs.h"

namespace tv {

// The melody text of a melody file: its first line with the sharp escape
// undone. Tells the user and gives nothing when the file cannot be read.
std::optional<std::string> ReadMelodyFile(const std::string& path, Dialogs& dialogs);

}  // namespace tv
