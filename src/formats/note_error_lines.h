#pragma once

#include <cstddef>
#include <string>

namespace tv {

// One line of a converter's messages about the note at a 1-based position:
// "ERROR: La nota # " + position + problem + "\r\n".
std::string NoteErrorLine(std::size_t position, const std::string& problem);

// iMelody and EMelody hold octaves 1 to 8 only.
inline bool OutsideOctaves1To8(long octave) { return octave > 8 || octave < 1; }

}  // namespace tv
