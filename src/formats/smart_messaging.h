#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/melody_record.h"

namespace tv {

// Nokia Smart Messaging ring tones (the binary .ott file, the payload of a
// ring-tone SMS): a bit stream of one "sound" command holding patterns of
// note, scale, style, tempo and volume instructions.

inline constexpr int kOttLowestOctave = 4;  // scale 0 (a = 220 Hz); scale 3 is octave 7
inline constexpr int kOttScales = 4;

// The 32 tempos a ring tone can carry, in beats per minute.
const std::vector<int>& OttTempos();
// The index of the listed tempo nearest to a beat.
int NearestOttTempo(long beat);

struct OttNote {
  int note = 0;      // 0 a pause, 1 c ... 12 b
  int scale = 1;     // 0 to 3
  int duration = 2;  // 0 whole, 1 half, 2 quarter ... 5 thirty-second
  int specifier = 0; // 0 none, 1 dotted, 2 double dotted, 3 two thirds
};

struct OttSong {
  std::string title;  // UTF-8
  int tempo = 63;     // beats per minute
  std::vector<OttNote> notes;
  bool tempoChanged = false;  // a later tempo instruction differed from the first
};

// The ring tone of a parsed melody: title, tempo and notes, one pattern per
// 255 instructions. Octaves outside 4 to 7 are moved to the nearest of them;
// movedNotes counts them. Nothing when a note or the beat is not a number.
std::optional<std::string> EncodeOtt(const MelodyRecord& record, int& movedNotes);

// Reads an .ott file's bytes; the Spanish reason when they are not a ring tone.
struct OttReading {
  std::optional<OttSong> song;
  std::string error;
};
OttReading DecodeOtt(const std::string& bytes);

}  // namespace tv
