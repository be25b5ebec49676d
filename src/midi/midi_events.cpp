#include "midi/midi_events.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "core/semitone.h"

namespace tv {
namespace {

constexpr int kNoteOn = 0x90;
constexpr int kNoteOff = 0x80;
constexpr long kVelocity = 100;
constexpr long kRest = -1;  // the note number of a rest
constexpr std::size_t kLongestVarLength = 4;
constexpr std::size_t kMostDataBytes = 2;
constexpr std::size_t kLongestChannelEvent = kLongestVarLength + 1 + kMostDataBytes;

struct Ticks {
  long plain;
  long dotted;
};

// Ticks by duration: a tenth of half the note's length at 384 ticks a
// quarter, rounded half to even; a dotted note is 1.5 times that tenth before
// the rounding. Looked up, not switched on: durations follow no pattern that
// a branch could guess.
constexpr long kLongestDuration = 64;
constexpr std::array<Ticks, kLongestDuration + 1> kTicksByDuration = [] {
  std::array<Ticks, kLongestDuration + 1> ticks{};
  ticks[1] = {77, 115};
  ticks[2] = {38, 58};
  ticks[4] = {19, 29};
  ticks[8] = {10, 14};
  ticks[16] = {5, 7};
  ticks[32] = {2, 4};
  ticks[64] = {1, 2};
  return ticks;
}();

long TicksOf(long duration, bool dotted) {
  if (duration < 0 || duration > kLongestDuration) return 0;
  const Ticks& ticks = kTicksByDuration[static_cast<std::size_t>(duration)];
  return dotted ? ticks.dotted : ticks.plain;
}

// A note field compared as a number; the parser leaves it empty only for a
// note it could not read, which then counts as 0. These two read it for the
// callers that want an exception and for the note events, that want a check.
long NumberOrZero(const NoteValue& field) { return field.IsEmpty() ? 0 : field.Int(); }

bool ReadNumberOrZero(const NoteValue& field, long& number) {
  if (field.IsEmpty()) {
    number = 0;
    return true;
  }
  const std::optional<long> value = field.Number();
  if (!value) return false;
  number = *value;
  return true;
}

// 12 × octave + semitone; false when it does not fit in a long.
bool NoteNumberOf(std::string_view note, long octave, long& number) {
  return !__builtin_mul_overflow(octave, 12L, &number) &&
         !__builtin_add_overflow(number, SemitoneOf(note).value_or(0), &number);
}

bool IsDataByte(long value) { return value >= 0 && value <= 127; }

// Writes a quantity of 0 to kLargestVarLength forwards from its most
// significant group; its end.
char* PutVarLength(char* at, long value) {
  if (value < 0x80) {  // every note length and most rests
    *at = static_cast<char>(value);
    return at + 1;
  }
  int shift = 21;
  while ((value >> shift) == 0) shift -= 7;
  for (; shift > 0; shift -= 7) *at++ = static_cast<char>(0x80 | ((value >> shift) & 0x7F));
  *at++ = static_cast<char>(value & 0x7F);
  return at;
}

// Writes one channel event whose delta and data bytes are in range; its end.
char* PutChannelEvent(char* at, long delta, int status, int channel,
                      std::initializer_list<long> data) {
  at = PutVarLength(at, delta);
  *at++ = static_cast<char>(status | channel);
  for (long byte : data) *at++ = static_cast<char>(byte);
  return at;
}

// Cuts what the notes wrote so far and says why.
NoteEvents LeaveOut(MidiBytes& out, std::size_t before, NoteEvents why) {
  out.resize(before);
  return why;
}

}  // namespace

long NoteTicks(const NoteValue& duration, bool dotted) {
  return TicksOf(NumberOrZero(duration), dotted);
}

long MidiNoteNumber(std::string_view note, const NoteValue& octave) {
  if (note == "p") return kRest;
  long number = 0;
  if (!NoteNumberOf(note, NumberOrZero(octave), number)) {
    throw std::overflow_error("octave overflow");
  }
  return number;
}

void AppendVarLength(MidiBytes& out, long value) {
  if (value < 0 || value > kLargestVarLength) {
    throw std::out_of_range("variable-length quantity out of range");
  }
  char bytes[kLongestVarLength];
  out.append(bytes, PutVarLength(bytes, value));
}

MidiBytes VarLength(long value) {
  MidiBytes bytes;
  AppendVarLength(bytes, value);
  return bytes;
}

bool AppendChannelEvent(MidiBytes& out, long delta, int status, int channel,
                        std::initializer_list<long> data) {
  if (delta < 0 || delta > kLargestVarLength || data.size() > kMostDataBytes ||
      !std::all_of(data.begin(), data.end(), IsDataByte)) {
    return false;
  }
  char bytes[kLongestChannelEvent];
  out.append(bytes, PutChannelEvent(bytes, delta, status, channel, data));
  return true;
}

NoteEvents AppendNoteEvents(const MelodyRecord& record, MidiBytes& out) {
  // Room for every note's two events, written in place and cut to size at
  // the end: one check of the capacity for the whole melody.
  const std::size_t before = out.size();
  out.resize(before + record.Notes.size() * 2 * kLongestChannelEvent);
  char* at = out.data() + before;
  long pendingRest = 0;
  for (const NoteRecord& note : record.Notes) {
    long duration = 0;
    if (!ReadNumberOrZero(note.Duration, duration)) {
      return LeaveOut(out, before, NoteEvents::LeftOut);
    }
    const long ticks = TicksOf(duration, note.Dotted);
    long number = kRest;
    if (note.Note != "p") {
      long octave = 0;
      if (!ReadNumberOrZero(note.Octave, octave)) return LeaveOut(out, before, NoteEvents::LeftOut);
      if (!NoteNumberOf(note.Note.Text(), octave, number)) {
        return LeaveOut(out, before, NoteEvents::Overflow);
      }
    }
    // A b in octave -1 numbers -1 too, and sounds as the rest it reads as.
    if (number == kRest) {
      pendingRest += ticks;
      continue;
    }
    if (!IsDataByte(number) || pendingRest > kLargestVarLength) {
      return LeaveOut(out, before, NoteEvents::LeftOut);
    }
    at = PutChannelEvent(at, pendingRest, kNoteOn, kFirstChannel, {number, kVelocity});
    at = PutChannelEvent(at, ticks, kNoteOff, kFirstChannel, {number, 0});
    pendingRest = 0;
  }
  out.resize(static_cast<std::size_t>(at - out.data()));
  return NoteEvents::Written;
}

}  // namespace tv
