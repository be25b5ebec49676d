#pragma once

#include <optional>
#include <string>

#include "formats/dispatch_table.h"

namespace tv {

// The extension a text row's result is saved under: ".imy" for iMelody,
// ".mdy" for MDY, ".txt" for the other text rows (composer, keypresses, SMS,
// EMelody, RTTTL); nothing for the rows that save a file of their own.
std::optional<std::string> SavedTextExtension(const DispatchRow& row);

// Where a text row's result chosen to be saved at path goes: the path with
// the row's extension added when it lacks it; nothing for the rows that save
// a file of their own.
std::optional<std::string> SavedTextPath(const DispatchRow& row, const std::string& path);

}  // namespace tv
