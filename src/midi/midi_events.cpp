#include "midi/midi_events.h"

#include <stdexcept>

#include "core/bit_helpers.h"
#include "core/rounding.h"
#include "core/semitone.h"

namespace tv {
namespace {

constexpr int kNoteOn = 0x90;
constexpr int kNoteOff = 0x80;
constexpr long kVelocity = 100;
constexpr long kLargestVarLength = 0x0FFFFFFF;

// A note field compared as a number; the parser leaves it empty only for a
// note it could not read, which then counts as 0.
long NumberOrZero(const NumberText& field) { return field.IsEmpty() ? 0 : field.Int(); }

long BaseTicks(long duration) {
  switch (duration) {
    case 1: return 1536;
    case 2: return 768;
    case 4: return 384;
    case 8: return 192;
    case 16: return 96;
    case 32: return 48;
    case 64: return 24;
    default: return 0;
  }
}

}  // namespace

long NoteTicks(const NumberText& duration, bool dotted) {
  long base = BaseTicks(NumberOrZero(duration));
  double ticks = static_cast<double>(RoundHalfEven(static_cast<double>(base) / 2)) * 0.1;
  if (dotted) ticks *= 1.5;
  return RoundHalfEven(ticks);
}

long MidiNoteNumber(const std::string& note, const NumberText& octave) {
  if (note == "p") return -1;
  long number = 0;
  if (__builtin_mul_overflow(NumberOrZero(octave), 12L, &number) ||
      __builtin_add_overflow(number, SemitoneOf(note).value_or(0), &number)) {
    throw std::overflow_error("octave overflow");
  }
  return number;
}

MidiBytes VarLength(long value) {
  if (value < 0 || value > kLargestVarLength) {
    throw std::out_of_range("variable-length quantity out of range");
  }
  MidiBytes bytes(1, static_cast<char>(value % 128));
  for (value = ShiftRight(value, 7); value > 0; value = ShiftRight(value, 7)) {
    bytes.insert(bytes.begin(), static_cast<char>(0x80 | (value % 128)));
  }
  return bytes;
}

MidiBytes ChannelEvent(long delta, int status, int channel, std::initializer_list<long> data) {
  MidiBytes bytes = VarLength(delta);
  bytes += static_cast<char>(status | channel);
  for (long byte : data) {
    if (byte < 0 || byte > 127) throw std::out_of_range("MIDI data byte out of range");
    bytes += static_cast<char>(byte);
  }
  return bytes;
}

MidiBytes NoteEvents(const MelodyRecord& record) {
  MidiBytes bytes;
  long pendingRest = 0;
  for (const NoteRecord& note : record.Notes) {
    long ticks = NoteTicks(note.Duration, note.Dotted);
    long number = MidiNoteNumber(note.Note, note.Octave);
    if (number == -1) {
      pendingRest += ticks;
      continue;
    }
    bytes += ChannelEvent(pendingRest, kNoteOn, kFirstChannel, {number, kVelocity});
    bytes += ChannelEvent(ticks, kNoteOff, kFirstChannel, {number, 0});
    pendingRest = 0;
  }
  return bytes;
}

}  // namespace tv
