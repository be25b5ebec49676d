#pragma once

#include <string>
#include <string_view>

#include "core/melody_record.h"

namespace tv {

// The result of ParseRtttl: 0, the 1-based position of the last unreadable
// note text, kCodeEmptyName or kCodeFailure.
using ParseCode = short;
inline constexpr ParseCode kCodeEmptyName = 6666;
inline constexpr ParseCode kCodeFailure = 9999;

// Parses record.Rtttl into Name, the header defaults and Notes; rewrites Rtttl
// (final comma and blanks removed). A text the record already holds the parse
// of is not read again. Never throws.
ParseCode ParseRtttl(MelodyRecord& record);

// The header step: Name and the d=, b=, o= defaults from the raw text.
// Throws ParseFailure when the text lacks its first or second ":".
void ParseHeader(MelodyRecord& record);

// Reads one note text (letters in either case) with the record's defaults.
// Never throws: an unreadable text gives an empty Note.
NoteRecord ParseNote(const MelodyRecord& record, std::string_view noteText);

}  // namespace tv
