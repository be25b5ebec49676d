#pragma once

#include <optional>
#include <string>

#include "core/dialogs.h"

namespace tv {

// Melody files and the catalogue write every "#" as this escape.
inline constexpr const char* kSharpEscape = "nez6vrn";

std::string EscapeSharps(const std::string& text);
std::string UnescapeSharps(const std::string& text);

// The first line of a text file (up to the first line break, a trailing
// carriage return dropped), as UTF-8; nothing when the file cannot be read.
std::optional<std::string> ReadFirstLine(const std::string& path);

// Tells the user that a melody file could not be read.
void ReportUnreadableMelodyFile(const std::string& path, Dialogs& dialogs);

// The melody text of a melody file: its first line with the sharp escape
// undone. Tells the user and gives nothing when the file cannot be read.
std::optional<std::string> ReadMelodyFile(const std::string& path, Dialogs& dialogs);

// The title the repertoire list shows for a melody line: the text before the
// first ":" with its single blanks removed.
std::string RepertoireTitle(const std::string& line);

}  // namespace tv
