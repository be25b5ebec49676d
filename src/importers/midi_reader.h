#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tv {

// The notes of a Standard MIDI File, timed in seconds.
struct MidiNote {
  double start = 0;
  double end = 0;
  int pitch = 60;
  int channel = 0;
  int track = 0;  // from 0, in file order
};

// General MIDI's drum channel, which carries no melody.
inline bool IsPercussion(const MidiNote& note) { return note.channel == 9; }

struct MidiContents {
  std::vector<MidiNote> notes;
  int tracks = 0;
  double firstQuarterSeconds = 0.5;     // the first tempo's quarter note
  bool tempoChanged = false;
};

struct MidiReading {
  std::optional<MidiContents> contents;
  std::string error;  // Spanish, when the bytes are no MIDI file
};

MidiReading ReadMidiContents(const std::string& bytes);

}  // namespace tv
