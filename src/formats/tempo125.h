#pragma once

#include <string>

#include "core/melody_record.h"
#include "core/number_text.h"
#include "formats/note_helpers.h"

namespace tv {

// A note's length in a unit where a quarter at 125 beats per minute is 500.
// Throws NotANumber when beat is not a number, or is 0.
long NoteLength(long duration, const NumberText& beat, bool dotted);

// NoteLength for the notes of one melody, at its beat: the length of each
// standard duration, plain and dotted, is worked out once.
class NoteLengthsAtBeat {
 public:
  explicit NoteLengthsAtBeat(const NumberText& beat) : beat_(beat) {}
  long Of(const NoteValue& duration, bool dotted);

 private:
  const NumberText& beat_;
  ComputedOnce<12> known_;
};

// An RTTTL duration and its dot.
struct DottedDuration {
  long duration = 0;
  bool dotted = false;
};

// The RTTTL duration whose length at 125 comes closest.
DottedDuration DurationAt125(long length);

// DurationAt125 of NoteLength for the notes of one melody, at its beat:
// worked out once for each standard duration, plain and dotted.
class DurationsAt125 {
 public:
  explicit DurationsAt125(const NumberText& beat) : beat_(beat) {}
  DottedDuration Of(const NoteValue& duration, bool dotted);

 private:
  const NumberText& beat_;
  ComputedOnce<12, DottedDuration> known_;
};

// The melody rewritten at 125 beats per minute; empty when it does not parse
// or its header holds no usable numbers.
std::string RtttlAtTempo125(MelodyRecord& record);

}  // namespace tv
