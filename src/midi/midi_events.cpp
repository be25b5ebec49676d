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

// Ticks by duration, plain and dotted: a tenth of half the note's length at
// 384 ticks a quarter, rounded half to even; a dotted note is 1.5 times that
// tenth before the rounding. Looked up, not switched on: durations and dots
// follow no pattern that a branch could guess.
constexpr long kLongestDuration = 64;
constexpr std::array<std::array<long, 2>, kLongestDuration + 1> kTicksByDuration = [] {
  std::array<std::array<long, 2>, kLongestDuration + 1> ticks{};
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
  return kTicksByDuration[static_cast<std::size_t>(duration)][dotted ? 1 : 0];
}

// Every note length is one byte of delta: a delta of two bytes or more takes
// at least two rests before the note.
constexpr bool kLengthsFitOneByte = [] {
  for (const auto& ticks : kTicksByDuration) {
    if (ticks[0] >= 0x80 || ticks[1] >= 0x80) return false;
  }
  return true;
}();
static_assert(kLengthsFitOneByte);

// A note-on with a one-byte delta and its note-off.
constexpr std::size_t kShortNoteBytes = 8;

// Each note has room for kShortNoteBytes: a longer note-on delta needs at
// least two rests before it, and those write nothing. A rest may scribble on
// its room, which the next note overwrites.
constexpr std::size_t kRoomPerNote = kShortNoteBytes;

// How a note text sounds: its note number is perOctave × octave + semitone.
// A pause numbers kRest in every octave. Small, to travel in a register.
struct Pitch {
  int semitone = 0;
  int perOctave = 12;
  bool IsPause() const { return perOctave == 0; }
};

// The pitch of every first byte of a note text, plain and with "#": the
// semitone SemitoneOf gives it, or 0 where it names none (such a text counts
// as c).
constexpr std::size_t kPlain = 0;
constexpr std::size_t kSharp = 1;
constexpr std::array<std::array<Pitch, 2>, 256> kPitchByFirstByte = [] {
  std::array<std::array<Pitch, 2>, 256> pitches{};
  for (std::size_t byte = 0; byte < pitches.size(); ++byte) {
    const char text[] = {static_cast<char>(byte), '#'};
    pitches[byte][kPlain] = {SemitoneOf({text, 1}).value_or(0), 12};
    pitches[byte][kSharp] = {SemitoneOf({text, 2}).value_or(0), 12};
  }
  pitches['p'][kPlain] = {static_cast<int>(kRest), 0};
  return pitches;
}();

// One lookup for every note, pauses included: which note comes next follows
// no pattern that a branch could guess. A name is one character, then "#"
// when sharp: a first byte that SemitoneOf names is a whole character, so a
// second byte is the "#", and any other first byte names nothing either way.
Pitch PitchOf(const NoteName& name) {
  const std::string_view text = name.Text();
  if (text.empty()) return {};
  return kPitchByFirstByte[static_cast<unsigned char>(text.front())][text.size() > 1 ? kSharp : kPlain];
}

// The note number in the given octave; false when it does not fit in a long.
bool NoteNumberOf(const Pitch& pitch, long octave, long& number) {
  return !__builtin_mul_overflow(octave, static_cast<long>(pitch.perOctave), &number) &&
         !__builtin_add_overflow(number, static_cast<long>(pitch.semitone), &number);
}

bool IsDataByte(long value) { return value >= 0 && value <= 127; }

// A note field read as a number; empty, for a note the parser could not
// read, it holds none and counts as 0.
bool IsReadable(const NoteValue& field) {
  const bool empty = field.IsEmpty();
  const bool number = field.Number().has_value();
  return empty | number;
}

// What the note events need of one note, read without branching on it.
struct NoteReading {
  long ticks = 0;
  long number = kRest;  // of a pause too
  bool readable = true;  // a number in its duration and, but for a pause, its octave
  bool fits = true;      // its note number fits in a long
};

NoteReading Read(const NoteRecord& note) {
  NoteReading reading;
  reading.ticks = TicksOf(note.Duration.Number().value_or(0), note.Dotted);
  const Pitch pitch = PitchOf(note.Note);
  reading.fits = NoteNumberOf(pitch, note.Octave.Number().value_or(0), reading.number);
  const bool pause = pitch.IsPause();
  const bool durationReadable = IsReadable(note.Duration);
  const bool octaveReadable = IsReadable(note.Octave);
  reading.readable = durationReadable & (pause | octaveReadable);
  return reading;
}

// A note that can be written: a rest (a b in octave -1 numbers -1 too, and
// sounds as the rest it reads as) or a note number that is a data byte.
bool IsWritable(const NoteReading& reading) {
  return reading.readable & reading.fits & ((reading.number == kRest) | IsDataByte(reading.number));
}

// Why a note cannot be written: arithmetic beyond a long fails the file,
// anything else leaves the notes out.
NoteEvents FaultOf(const NoteReading& reading) {
  return reading.readable && !reading.fits ? NoteEvents::Overflow : NoteEvents::LeftOut;
}

// Writes the note-on after delta ticks, below 0x80, and the note-off: byte
// by byte, which compiles to fewer instructions than one assembled word.
void PutShortNote(char* at, long delta, long number, long ticks) {
  at[0] = static_cast<char>(delta);
  at[1] = static_cast<char>(kNoteOn | kFirstChannel);
  at[2] = static_cast<char>(number);
  at[3] = static_cast<char>(kVelocity);
  at[4] = static_cast<char>(ticks);
  at[5] = static_cast<char>(kNoteOff | kFirstChannel);
  at[6] = static_cast<char>(number);
  at[7] = 0;
}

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
  return TicksOf(duration.IsEmpty() ? 0 : duration.Int(), dotted);
}

long MidiNoteNumber(std::string_view note, const NoteValue& octave) {
  if (note == "p") return kRest;
  long number = 0;
  const Pitch pitch = {SemitoneOf(note).value_or(0), 12};
  if (!NoteNumberOf(pitch, octave.IsEmpty() ? 0 : octave.Int(), number)) {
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
  // Room for every note's events, written in place and cut to size at the
  // end: one check of the capacity for the whole melody.
  const std::size_t before = out.size();
  out.resize(before + record.Notes.size() * kRoomPerNote);
  char* at = out.data() + before;
  long pendingRest = 0;
  for (const NoteRecord& note : record.Notes) {
    const NoteReading reading = Read(note);
    if (!IsWritable(reading)) return LeaveOut(out, before, FaultOf(reading));
    const bool sounds = reading.number != kRest;
    if (sounds & (pendingRest >= 0x80)) {  // rests too long for a one-byte delta
      if (pendingRest > kLargestVarLength) return LeaveOut(out, before, NoteEvents::LeftOut);
      at = PutChannelEvent(at, pendingRest, kNoteOn, kFirstChannel, {reading.number, kVelocity});
      at = PutChannelEvent(at, reading.ticks, kNoteOff, kFirstChannel, {reading.number, 0});
      pendingRest = 0;
      continue;
    }
    // Written whether or not the note sounds, and kept only if it does:
    // counted, not branched on.
    PutShortNote(at, pendingRest, reading.number, reading.ticks);
    at += kShortNoteBytes * sounds;
    pendingRest = (pendingRest + reading.ticks) * !sounds;
  }
  out.resize(static_cast<std::size_t>(at - out.data()));
  return NoteEvents::Written;
}

}  // namespace tv
