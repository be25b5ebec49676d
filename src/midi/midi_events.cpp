#include "midi/midi_events.h"

#include <stdexcept>

#include "core/semitone.h"

namespace tv {
namespace {

constexpr int kNoteOn = 0x90;
constexpr int kNoteOff = 0x80;
constexpr long kVelocity = 100;
constexpr long kLargestVarLength = 0x0FFFFFFF;
constexpr std::size_t kLongestVarLength = 4;
constexpr std::size_t kMostDataBytes = 2;

// A note field compared as a number; the parser leaves it empty only for a
// note it could not read, which then counts as 0.
long NumberOrZero(const NoteValue& field) { return field.IsEmpty() ? 0 : field.Int(); }

struct Ticks {
  long plain;
  long dotted;
};

// A tenth of half the note's length at 384 ticks a quarter, rounded half to
// even; a dotted note is 1.5 times that tenth before the rounding.
Ticks TicksOf(long duration) {
  switch (duration) {
    case 1: return {77, 115};
    case 2: return {38, 58};
    case 4: return {19, 29};
    case 8: return {10, 14};
    case 16: return {5, 7};
    case 32: return {2, 4};
    case 64: return {1, 2};
    default: return {0, 0};
  }
}

// Writes the quantity forwards from its most significant group; its size.
std::size_t PutVarLength(char* at, long value) {
  if (value < 0 || value > kLargestVarLength) {
    throw std::out_of_range("variable-length quantity out of range");
  }
  int shift = 21;
  while (shift > 0 && (value >> shift) == 0) shift -= 7;
  std::size_t size = 0;
  for (; shift > 0; shift -= 7) at[size++] = static_cast<char>(0x80 | ((value >> shift) & 0x7F));
  at[size++] = static_cast<char>(value & 0x7F);
  return size;
}

}  // namespace

long NoteTicks(const NoteValue& duration, bool dotted) {
  Ticks ticks = TicksOf(NumberOrZero(duration));
  return dotted ? ticks.dotted : ticks.plain;
}

long MidiNoteNumber(std::string_view note, const NoteValue& octave) {
  if (note == "p") return -1;
  long number = 0;
  if (__builtin_mul_overflow(NumberOrZero(octave), 12L, &number) ||
      __builtin_add_overflow(number, SemitoneOf(note).value_or(0), &number)) {
    throw std::overflow_error("octave overflow");
  }
  return number;
}

void AppendVarLength(MidiBytes& out, long value) {
  char bytes[kLongestVarLength];
  out.append(bytes, PutVarLength(bytes, value));
}

MidiBytes VarLength(long value) {
  MidiBytes bytes;
  AppendVarLength(bytes, value);
  return bytes;
}

namespace {

constexpr std::size_t kLongestChannelEvent = kLongestVarLength + 1 + kMostDataBytes;

// Writes one channel event at `at`; its size.
std::size_t PutChannelEvent(char* at, long delta, int status, int channel,
                            std::initializer_list<long> data) {
  if (data.size() > kMostDataBytes) throw std::out_of_range("too many MIDI data bytes");
  std::size_t size = PutVarLength(at, delta);
  at[size++] = static_cast<char>(status | channel);
  for (long byte : data) {
    if (byte < 0 || byte > 127) throw std::out_of_range("MIDI data byte out of range");
    at[size++] = static_cast<char>(byte);
  }
  return size;
}

}  // namespace

void AppendChannelEvent(MidiBytes& out, long delta, int status, int channel,
                        std::initializer_list<long> data) {
  // Built whole on the stack, then appended at once.
  char bytes[kLongestChannelEvent];
  out.append(bytes, PutChannelEvent(bytes, delta, status, channel, data));
}

void AppendNoteEvents(const MelodyRecord& record, MidiBytes& out) {
  long pendingRest = 0;
  for (const NoteRecord& note : record.Notes) {
    long ticks = NoteTicks(note.Duration, note.Dotted);
    long number = MidiNoteNumber(note.Note.Text(), note.Octave);
    if (number == -1) {
      pendingRest += ticks;
      continue;
    }
    // The note's two events are appended at once, or neither.
    char bytes[2 * kLongestChannelEvent];
    std::size_t size =
        PutChannelEvent(bytes, pendingRest, kNoteOn, kFirstChannel, {number, kVelocity});
    size += PutChannelEvent(bytes + size, ticks, kNoteOff, kFirstChannel, {number, 0});
    out.append(bytes, size);
    pendingRest = 0;
  }
}

}  // namespace tv
