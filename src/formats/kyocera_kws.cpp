/*
 * Builds a binary melody file in memory from parsed notes, then writes it in one step. The layout
 * is a size field, an entry count, one four-byte entry per note and the same size field again,
 * with a separator entry between repeated notes. Size and count precede the notes, so a first pass
 * counts the separators and a second writes them. An exception during conversion becomes an empty
 * result, and then -1 with no write attempted.
 */
#include "formats/kyocera_kws.h"

#include <exception>

#include "core/atomic_file.h"
#include "core/bit_helpers.h"
#include "core/semitone.h"
#include "formats/tempo125.h"

namespace tv {
namespace {

// Holds zero bytes, so it has to be appended with an explicit length.
constexpr char kRepeatSeparator[] = {'\0', '\0', '\x08', '\0'};

// Pads binary digits with zeros on the left to the given width.
std::string Padded(std::string bits, std::size_t width) {
  if (bits.size() < width) bits.insert(0, width - bits.size(), '0');
  return bits;
}

char ByteOfBits(const std::string& bits) {
  return static_cast<char>(std::stoul(BinaryToHex(bits), nullptr, 16));
}

// The file size as a 32-bit one's complement, least significant byte first.
std::string SizeField(long size) {
  std::string bits = Padded(NumberToBinary(size), 32);
  std::string field;
  for (std::size_t group = 4; group-- > 0;) {
    std::string inverted = bits.substr(group * 8, 8);
    for (char& bit : inverted) bit = bit == '0' ? '1' : '0';
    field += ByteOfBits(inverted);
  }
  return field;
}

// The entry count: its low 7 bits first, then the 8 bits above them.
std::string CountField(long entries) {
  std::string bits = Padded(NumberToBinary(entries), 15);
  return std::string{ByteOfBits(bits.substr(8, 7)), ByteOfBits(bits.substr(0, 8))};
}

// The duration plays no part, and the octaves are the melody's own, before PhoneOctave maps them.
bool Repeats(const NoteRecord& note, const NoteRecord& previous) {
  return note.Note == previous.Note && note.Octave.Int() == previous.Octave.Int();
}

long PhoneOctave(long octave, int baseOctave) {
  if (octave <= baseOctave) return 4;
  return octave == baseOctave + 1 ? 5 : 6;
}

// Length bytes: the low byte mixed with the doubled high byte, then the high byte.
std::string LengthBytes(long length) {
  // For 300 the high byte is 1 and the low byte 44, giving 44 xor 2 = 46, then 1. Doubling a high
  // byte of 128 or more pushes mixed past 255, so 32767 is the longest length accepted.
  long high = ShiftRight(length, 8);
  long mixed = (length % 256) ^ ShiftLeft(high, 1);
  if (high > 255 || mixed > 255) throw NotANumber(std::to_string(length));
  return std::string{static_cast<char>(mixed), static_cast<char>(high)};
}

std::string Entry(const NoteRecord& note, NoteLengthsAtBeat& lengths, int baseOctave) {
  std::string length = LengthBytes(lengths.Of(note.Duration, note.Dotted));
  // Pauses must leave before NoteNumber, which would give -1 for them.
  if (note.Note == "p") return std::string(2, '\0') + length;
  long number = NoteNumber(note.Note.Text(), PhoneOctave(note.Octave.Int(), baseOctave));
  return std::string{static_cast<char>(number), '\x04'} + length;
}

}  // namespace

long NoteNumber(std::string_view note, long octave) {
  if (note == "p") return -1;
  std::optional<int> semitone = SemitoneOf(note);
  return (octave - 4) * 12 + (semitone ? *semitone + 1 : 0);
}

std::optional<std::string> KwsFileBytes(const MelodyRecord& melody, int baseOctave) {
  try {
    const std::vector<NoteRecord>& notes = melody.Notes;
    long repeats = 0;
    // Must use the same test as the writing loop, or the count and size would not match the
    // entries.
    for (std::size_t i = 1; i < notes.size(); ++i) repeats += Repeats(notes[i], notes[i - 1]) ? 1 : 0;
    long entries = static_cast<long>(notes.size()) + repeats;
    // The 10 covers two 4-byte size fields and the 2-byte count. One note gives 14, stored as F1
    // FF FF FF.
    std::string size = SizeField(entries * 4 + 10);
    std::string file = size + CountField(entries);
    NoteLengthsAtBeat lengths(melody.DefaultBeat);
    for (std::size_t i = 0; i < notes.size(); ++i) {
      if (i > 0 && Repeats(notes[i], notes[i - 1])) file.append(kRepeatSeparator, 4);
      file += Entry(notes[i], lengths, baseOctave);
    }
    return file + size;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

int WriteKwsFile(const MelodyRecord& melody, int baseOctave) {
  std::optional<std::string> bytes = KwsFileBytes(melody, baseOctave);
  return bytes && WriteFileAtomically(melody.OutputFile, *bytes) ? 0 : -1;
}

}  // namespace tv
