#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>

#include "core/melody_record.h"
#include "core/number_text.h"

namespace tv {

// Bytes of a MIDI file, in order. The writers append to one the caller owns,
// so that a buffer kept across melodies is allocated once.
using MidiBytes = std::string;

// Ticks of one note in the writer's fixed scale (a quarter is 19 ticks, a
// dotted quarter 29); 0 for a duration outside 1, 2, 4, ... 64. An empty
// duration counts as 0; one that is not a number throws NotANumber.
long NoteTicks(const NoteValue& duration, bool dotted);

// 12 × octave + semitone (c5 is 60, a5 69), or -1 for the rest "p". A note
// text outside "c".."b" counts as c; an empty octave counts as 0; one that is
// not a number throws NotANumber, one whose number does not fit in a long
// std::overflow_error.
long MidiNoteNumber(std::string_view note, const NoteValue& octave);

// The largest quantity the format's 28 bits hold.
inline constexpr long kLargestVarLength = 0x0FFFFFFF;

// Appends a variable-length quantity: 7-bit groups, most significant first,
// bit 7 set on every byte but the last (154 gives 81 1A). Throws
// std::out_of_range below 0 or above kLargestVarLength.
void AppendVarLength(MidiBytes& out, long value);

// The same quantity as bytes of its own.
MidiBytes VarLength(long value);

// The melody plays on the first MIDI channel.
inline constexpr int kFirstChannel = 0;

// Appends one channel event: the delta, the status with the channel in its
// low nibble, then the data bytes. False, with nothing appended, for a delta
// outside 0 to kLargestVarLength or a data byte outside 0 to 127 (it would
// read as a status byte).
bool AppendChannelEvent(MidiBytes& out, long delta, int status, int channel,
                        std::initializer_list<long> data);

// What became of a melody's note events.
enum class NoteEvents {
  Written,
  // A duration or octave that is not a number, or a note number that is not
  // a data byte: out holds none of the notes.
  LeftOut,
  // An octave whose arithmetic does not fit in a long: out holds none of
  // the notes, and the file as a whole fails.
  Overflow,
};

// Appends the note-on and note-off of every sounding note; rests lengthen the
// delta of the next note-on and trailing rests are dropped. The first note
// that cannot be converted decides the outcome.
NoteEvents AppendNoteEvents(const MelodyRecord& record, MidiBytes& out);

}  // namespace tv
