#pragma once

#include <optional>
#include <string>

#include "formats/format_row.h"

namespace tv {

// The extension a text row's result is saved under: ".imy" for iMelody,
// ".mdy" for MDY, ".txt" for the other text rows (composer, keypresses, SMS,
// EMelody, RTTTL); nothing for the rows that save a file of their own.
std::optional<std::string> SavedTextExtension(const FormatRow& row);

// Where a text row's result chosen to be saved at path goes: the path with
// the row's extension added when it lacks it; nothing for the rows that save
// a file of their own.
std::optional<std::string> SavedTextPath(const FormatRow& row, const std::string& path);

}  // namespace tv
