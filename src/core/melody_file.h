#pragma once

#include <istream>
#include <optional>
#include <string>
#include <string_view>

#include "core/dialogs.h"

namespace tv {

// Melody files and the catalogue write every "#" as this escape.
inline constexpr const char* kSharpEscape = "nez6vrn";

std::string EscapeSharps(const std::string& text);
std::string UnescapeSharps(const std::string& text);

// The first line of a text file (up to the first line break, a trailing
// carriage return dropped), as UTF-8; nothing when the file cannot be read.
std::optional<std::string> ReadFirstLine(const std::string& path);
// The same from a stream (standard input for a path of "-").
std::optional<std::string> ReadFirstLine(std::istream& in);

// The longest beginning of a first line that the repertoire reads for a title
// that has no ":" in it.
inline constexpr std::size_t kTitleScanLimit = 16384;

// What the repertoire title needs of a melody file's first line: up to and
// including its first ":", at most kTitleScanLimit bytes, as UTF-8; nothing
// when the file cannot be read. A huge file costs no more than that.
std::optional<std::string> ReadTitleLine(const std::string& path);

// Tells the user that a melody file could not be read.
void ReportUnreadableMelodyFile(const std::string& path, Dialogs& dialogs);

// The melody text of a melody file: its first line with the sharp escape
// undone. Tells the user and gives nothing when the file cannot be read.
std::optional<std::string> ReadMelodyFile(const std::string& path, Dialogs& dialogs);

// The title the repertoire list shows for a melody line: the text before the
// first ":" with its single blanks removed.
std::string RepertoireTitle(std::string_view line);

// The melody name of a list entry: the part inside " (...)" when the entry
// has one, else the whole entry text.
std::string EntryMelodyName(const std::string& entryText);

// The melody file of a list entry: program folder, "melodias", the base name
// (the part inside " (...)" when the entry has one), ".", the number.
std::string MelodyFilePath(const std::string& programFolder, const std::string& entryText,
                           long number);

}  // namespace tv
