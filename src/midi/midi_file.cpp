#include "midi/midi_file.h"

#include <exception>
#include <stdexcept>

#include "core/atomic_file.h"
#include "core/bit_helpers.h"
#include "core/rounding.h"
#include "core/text_encoding.h"

namespace tv {
namespace {

constexpr int kController = 0xB0;
constexpr int kProgramChange = 0xC0;
constexpr long kChannelVolume = 7;
// The fixed tempo event: five seconds a quarter note.
constexpr double kQuarterSeconds = 5.0;
// Ticks per quarter note: a division with bit 15 set would mean SMPTE time.
constexpr long kLargestDivision = 0x7FFF;

void AppendBigEndian(MidiBytes& bytes, long value, int width) {
  for (int shift = 8 * (width - 1); shift >= 0; shift -= 8) {
    bytes += static_cast<char>(ShiftRight(value, shift) % 256);
  }
}

// The melody's tempo lives in the division; the tempo event is fixed.
long Division(const NumberText& beat) {
  double scaled = static_cast<double>(beat.Int()) * 385 / 120;
  long division = RoundHalfEven(static_cast<double>(RoundHalfEven(scaled)) / 2);
  if (division < 1 || division > kLargestDivision) throw std::out_of_range("no usable division");
  return division;
}

MidiBytes MetaText(int type, const std::string& utf8) {
  std::string text = Utf8ToWindows1252(utf8);
  MidiBytes bytes{'\0', '\xFF', static_cast<char>(type)};
  return bytes + VarLength(static_cast<long>(text.size())) + text;
}

MidiBytes FixedEvents(const MelodyRecord& record) {
  const MidiBytes kTempo5Seconds{'\0', '\xFF', '\x51', '\x03', '\x4C', '\x4B', '\x40'};
  return MetaText(0x02, record.Credits) + MetaText(0x03, record.VersionText) +
         ChannelEvent(0, kController, kFirstChannel, {kChannelVolume, 127}) + kTempo5Seconds +
         ChannelEvent(0, kProgramChange, kFirstChannel, {record.Instrument.Int()});
}

// A value beyond the writer's arithmetic fails the whole file (it would
// otherwise be saved and reported with no notes at all).
MidiBytes NoteEventsOrNone(const MelodyRecord& record) {
  try {
    return NoteEvents(record);
  } catch (const std::overflow_error&) {
    throw;
  } catch (const std::exception&) {
    return {};
  }
}

}  // namespace

std::optional<MidiBytes> MidiFileBytes(const MelodyRecord& record) {
  MidiBytes file("MThd\0\0\0\x06\0\0\0\x01", 12);
  MidiBytes track;
  try {
    AppendBigEndian(file, Division(record.DefaultBeat), 2);
    track = FixedEvents(record) + NoteEventsOrNone(record);
  } catch (const std::exception&) {
    return std::nullopt;
  }
  track += MidiBytes{'\0', '\xFF', '\x2F', '\0'};
  file += "MTrk";
  AppendBigEndian(file, static_cast<long>(track.size()), 4);
  return file + track;
}

std::optional<double> MelodySeconds(const MelodyRecord& record) {
  try {
    long ticks = 0;
    for (const NoteRecord& note : record.Notes) ticks += NoteTicks(note.Duration, note.Dotted);
    return static_cast<double>(ticks) * kQuarterSeconds / static_cast<double>(Division(record.DefaultBeat));
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

bool WriteMidiFile(const MelodyRecord& record) {
  std::optional<MidiBytes> bytes = MidiFileBytes(record);
  return !bytes || !WriteFileAtomically(record.OutputFile, *bytes);
}

}  // namespace tv
