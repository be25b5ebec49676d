#include "midi/midi_file.h"

#include <exception>
#include <stdexcept>
#include <string_view>

#include "core/atomic_file.h"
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

constexpr char kHeader[] = "MThd\0\0\0\x06\0\0\0\x01";
constexpr char kTempo5Seconds[] = "\0\xFF\x51\x03\x4C\x4B\x40";
constexpr char kEndOfTrack[] = "\0\xFF\x2F\0";

template <std::size_t N>
void AppendFixed(MidiBytes& out, const char (&bytes)[N]) {
  out.append(bytes, N - 1);
}

// Writes value into the width bytes at out[at], most significant first.
void PutBigEndian(MidiBytes& out, std::size_t at, long value, int width) {
  for (int i = 0; i < width; ++i) out[at + i] = static_cast<char>((value >> (8 * (width - 1 - i))) & 0xFF);
}

void AppendBigEndian(MidiBytes& out, long value, int width) {
  out.append(static_cast<std::size_t>(width), '\0');
  PutBigEndian(out, out.size() - static_cast<std::size_t>(width), value, width);
}

// The melody's tempo lives in the division; the tempo event is fixed.
long Division(const NumberText& beat) {
  double scaled = static_cast<double>(beat.Int()) * 385 / 120;
  long division = RoundHalfEven(static_cast<double>(RoundHalfEven(scaled)) / 2);
  if (division < 1 || division > kLargestDivision) throw std::out_of_range("no usable division");
  return division;
}

void AppendMetaText(MidiBytes& out, int type, const std::string& utf8) {
  // ASCII is its own Windows-1252: most texts need no copy.
  const bool ascii = IsAscii(utf8);
  const std::string converted = ascii ? std::string() : Utf8ToWindows1252(utf8);
  const std::string_view text = ascii ? std::string_view(utf8) : converted;
  out += '\0';
  out += '\xFF';
  out += static_cast<char>(type);
  AppendVarLength(out, static_cast<long>(text.size()));
  out += text;
}

void AppendFixedEvents(const MelodyRecord& record, MidiBytes& out) {
  AppendMetaText(out, 0x02, record.Credits);
  AppendMetaText(out, 0x03, record.VersionText);
  AppendChannelEvent(out, 0, kController, kFirstChannel, {kChannelVolume, 127});
  AppendFixed(out, kTempo5Seconds);
  AppendChannelEvent(out, 0, kProgramChange, kFirstChannel, {record.Instrument.Int()});
}

// A value beyond the writer's arithmetic fails the whole file (it would
// otherwise be saved and reported with no notes at all); any other fault
// leaves the notes out.
void AppendNoteEventsOrNone(const MelodyRecord& record, MidiBytes& out) {
  const std::size_t before = out.size();
  try {
    AppendNoteEvents(record, out);
  } catch (const std::overflow_error&) {
    throw;
  } catch (const std::exception&) {
    out.resize(before);
  }
}

}  // namespace

bool BuildMidiFile(const MelodyRecord& record, MidiBytes& out) {
  out.clear();
  try {
    AppendFixed(out, kHeader);
    AppendBigEndian(out, Division(record.DefaultBeat), 2);
    out += "MTrk";
    const std::size_t lengthAt = out.size();
    AppendBigEndian(out, 0, 4);  // the track length, known at the end
    AppendFixedEvents(record, out);
    AppendNoteEventsOrNone(record, out);
    AppendFixed(out, kEndOfTrack);
    PutBigEndian(out, lengthAt, static_cast<long>(out.size() - lengthAt - 4), 4);
  } catch (const std::exception&) {
    out.clear();
    return false;
  }
  return true;
}

std::optional<MidiBytes> MidiFileBytes(const MelodyRecord& record) {
  MidiBytes bytes;
  if (!BuildMidiFile(record, bytes)) return std::nullopt;
  return bytes;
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
  MidiBytes bytes;
  return !BuildMidiFile(record, bytes) || !WriteFileAtomically(record.OutputFile, bytes);
}

}  // namespace tv
