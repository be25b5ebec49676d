#include "midi/midi_file.h"

#include <string_view>

#include "core/atomic_file.h"
#include "core/text_encoding.h"

namespace tv {
namespace {

constexpr int kController = 0xB0;
constexpr int kProgramChange = 0xC0;
constexpr long kChannelVolume = 7;
constexpr int kCopyrightNotice = 0x02;
constexpr int kTrackName = 0x03;
// The fixed tempo event: five seconds a quarter note.
constexpr double kQuarterSeconds = 5.0;
// Ticks per quarter note: a division with bit 15 set would mean SMPTE time.
constexpr long kLargestDivision = 0x7FFF;

// The header chunk (format 0, one track, then the division) and the track
// chunk's tag and length, both numbers filled in once known.
constexpr char kFileStart[] = "MThd\0\0\0\x06\0\0\0\x01" "\0\0" "MTrk" "\0\0\0\0";
constexpr std::size_t kDivisionAt = 12;
constexpr std::size_t kTrackLengthAt = 18;
constexpr std::size_t kTrackDataAt = 22;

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

// numerator / denominator to the nearest whole number, halves to the even
// one; both positive.
long DivideHalfToEven(long numerator, long denominator) {
  const long quotient = numerator / denominator;
  const long twiceRemainder = 2 * (numerator % denominator);
  // Not branched on: beats follow no pattern that a branch could guess.
  const bool up = (twiceRemainder > denominator) | ((twiceRemainder == denominator) & (quotient % 2 == 1));
  return quotient + up;
}

// The melody's tempo lives in the division; the tempo event is fixed. 0 when
// the beat is not a number or gives no usable division.
long Division(const NumberText& beat) {
  const std::optional<long> bpm = beat.Number();
  // The division is about 1.6 times the beat: a beat outside these bounds
  // gives none.
  if (!bpm || *bpm < 1 || *bpm > kLargestDivision) return 0;
  // 385/120 of the beat rounded, then half of that rounded, in whole numbers.
  const long division = DivideHalfToEven(DivideHalfToEven(*bpm * 385, 120), 2);
  return division <= kLargestDivision ? division : 0;
}

// A meta event holding a text, one byte a character; false when its length
// is beyond the format.
bool AppendMetaText(MidiBytes& out, int type, std::string_view utf8) {
  // The length is known once the text is converted: one byte is kept for
  // it, and widened for a text of more than 127 characters.
  const char head[] = {'\0', '\xFF', static_cast<char>(type), '\0'};
  out.append(head, sizeof head);
  const std::size_t lengthAt = out.size() - 1;
  AppendWindows1252(out, utf8);
  const std::size_t length = out.size() - lengthAt - 1;
  if (length < 0x80) {
    out[lengthAt] = static_cast<char>(length);
    return true;
  }
  if (length > static_cast<std::size_t>(kLargestVarLength)) return false;
  out.replace(lengthAt, 1, VarLength(static_cast<long>(length)));
  return true;
}

// The events before the notes; false when one cannot be built. An instrument
// that is not a number fails as one outside 0 to 127 does.
bool AppendFixedEvents(const MelodyRecord& record, MidiBytes& out) {
  if (!AppendMetaText(out, kCopyrightNotice, record.Credits) ||
      !AppendMetaText(out, kTrackName, record.VersionText)) {
    return false;
  }
  AppendChannelEvent(out, 0, kController, kFirstChannel, {kChannelVolume, 127});
  AppendFixed(out, kTempo5Seconds);
  const long instrument = record.Instrument.Number().value_or(-1);
  return AppendChannelEvent(out, 0, kProgramChange, kFirstChannel, {instrument});
}

// The file up to its first note, the division and the track length left 0.
// It depends only on the credits, the version text and the instrument, which
// one melody after another mostly keeps: the last one built is reused while
// they stay the same.
class FileStart {
 public:
  // The start of the record's file; nullptr when an event cannot be built.
  const MidiBytes* For(const MelodyRecord& record) {
    const long instrument = record.Instrument.Number().value_or(-1);
    if (!built_ || instrument != instrument_ || record.Credits != credits_ ||
        record.VersionText != versionText_) {
      Build(record, instrument);
    }
    return buildable_ ? &bytes_ : nullptr;
  }

 private:
  void Build(const MelodyRecord& record, long instrument) {
    built_ = true;
    credits_ = record.Credits;
    versionText_ = record.VersionText;
    instrument_ = instrument;
    bytes_.clear();
    AppendFixed(bytes_, kFileStart);
    buildable_ = AppendFixedEvents(record, bytes_);
  }

  bool built_ = false;
  std::string credits_;
  std::string versionText_;
  long instrument_ = 0;
  bool buildable_ = false;
  MidiBytes bytes_;
};

}  // namespace

bool BuildMidiFile(const MelodyRecord& record, MidiBytes& out) {
  out.clear();
  const long division = Division(record.DefaultBeat);
  if (division == 0) return false;
  thread_local FileStart lastStart;  // one a thread: conversions may run side by side
  const MidiBytes* start = lastStart.For(record);
  if (start == nullptr) return false;
  out.assign(*start);
  PutBigEndian(out, kDivisionAt, division, 2);
  // A value beyond the writer's arithmetic fails the whole file (it would
  // otherwise be saved and reported with no notes at all); any other fault
  // in the notes leaves them out.
  if (AppendNoteEvents(record, out) == NoteEvents::Overflow) {
    out.clear();
    return false;
  }
  AppendFixed(out, kEndOfTrack);
  PutBigEndian(out, kTrackLengthAt, static_cast<long>(out.size() - kTrackDataAt), 4);
  return true;
}

std::optional<MidiBytes> MidiFileBytes(const MelodyRecord& record) {
  MidiBytes bytes;
  if (!BuildMidiFile(record, bytes)) return std::nullopt;
  return bytes;
}

std::optional<double> MelodySeconds(const MelodyRecord& record) {
  const long division = Division(record.DefaultBeat);
  if (division == 0) return std::nullopt;
  long ticks = 0;
  try {
    for (const NoteRecord& note : record.Notes) ticks += NoteTicks(note.Duration, note.Dotted);
  } catch (const NotANumber&) {
    return std::nullopt;
  }
  return static_cast<double>(ticks) * kQuarterSeconds / static_cast<double>(division);
}

bool WriteMidiFile(const MelodyRecord& record) {
  MidiBytes bytes;
  return !BuildMidiFile(record, bytes) || !WriteFileAtomically(record.OutputFile, bytes);
}

}  // namespace tv
