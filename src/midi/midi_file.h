#pragma once

#include <optional>

#include "core/melody_record.h"
#include "midi/midi_events.h"

namespace tv {

// The whole Standard MIDI File (format 0, one track) of the record's parsed
// notes, written into out in place of what it held (a buffer kept across
// melodies keeps its memory). False, with out empty, when a fixed part cannot
// be built: a beat that is not a number or gives no usable division, an
// instrument outside 0 to 127, a beat or octave whose arithmetic does not fit
// in a long. Notes that cannot be converted otherwise leave the note events
// out as a whole.
bool BuildMidiFile(const MelodyRecord& record, MidiBytes& out);

// The same file as bytes of its own, or nothing.
std::optional<MidiBytes> MidiFileBytes(const MelodyRecord& record);

// How long the record's parsed notes last when the MIDI file plays, rests
// included, a trailing one too (a ring tone that repeats keeps its pause);
// nothing when the beat or a duration cannot be read.
std::optional<double> MelodySeconds(const MelodyRecord& record);

// Writes the record's MIDI file to OutputFile in one piece, replacing any file
// there; true when the file could not be produced (the old one then stays).
bool WriteMidiFile(const MelodyRecord& record);

}  // namespace tv
