#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tv {

// Appends one line of a converter's messages about the note at a 1-based
// position: prefix + "La nota # " + position + problem + "\r\n".
void AppendNoteLine(std::string& messages, std::string_view prefix, std::size_t position,
                    std::string_view problem);

// The same line with the prefix "ERROR: ".
void AppendNoteErrorLine(std::string& messages, std::size_t position, std::string_view problem);

// iMelody and EMelody hold octaves 1 to 8 only.
inline bool OutsideOctaves1To8(long octave) { return octave > 8 || octave < 1; }

}  // namespace tv
