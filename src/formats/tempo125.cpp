#include "formats/tempo125.h"

#include <array>

#include "core/rounding.h"
#include "core/rtttl_parser.h"

namespace tv {
namespace {

long BaseLength(long duration) {
  switch (duration) {
    case 1: return 2000;
    case 2: return 1000;
    case 4: return 500;
    case 8: return 250;
    case 16: return 125;
    case 32: return 63;
    default: return 0;
  }
}

struct Interval {
  long upTo;
  long duration;
  bool dotted;
};

// The bounds ascend and the search stops at the first one not exceeded, so the order of the
// entries matters.
constexpr std::array<Interval, 11> kIntervals = {{
    {85, 32, false},   {110, 32, true},   {160, 16, false}, {218, 16, true},
    {317, 8, false},   {437, 8, true},    {605, 4, false},  {875, 4, true},
    {1255, 2, false},  {1750, 2, true},   {3005, 1, false},
}};

// Where a melody keeps what it worked out for a note length: one place for
// each standard duration, plain and dotted; nothing for any other duration,
// whose length is 0.
std::optional<std::size_t> KeptLengthPlace(const NoteValue& duration, bool dotted) {
  std::optional<int> index = StandardDurationIndex(duration.Int());
  if (!index) return std::nullopt;
  return static_cast<std::size_t>(*index * 2 + (dotted ? 1 : 0));
}

// The notes at 125; every note compares against both defaults, which must be
// numbers.
void AppendNotesAt125(std::string& text, const MelodyRecord& record) {
  const long defaultDuration = record.DefaultDuration.Int();
  const long defaultOctave = record.DefaultOctave.Int();
  DurationsAt125 durations(record.DefaultBeat);
  // A note writes at most a duration, its name, a dot, two octave digits and a comma.
  constexpr std::size_t kMostNote = kMostNumberDigits + NoteName::kMostBytes + 1 + 2 + 1;
  TextAppender out(text, record.Notes.size() * 5);
  for (const NoteRecord& entry : record.Notes) {
    char* at = out.Room(kMostNote);
    if (entry.Note.empty()) {
      if (entry.Duration.Int() != defaultDuration) at = WriteText(at, entry.Duration.Digits());
    } else {
      const DottedDuration at125 = durations.Of(entry.Duration, entry.Dotted);
      if (at125.duration != defaultDuration) at = WriteNumber(at, at125.duration);
      at = WriteText(at, entry.Note.Text());
      at = PutIf(at, '.', at125.dotted);
    }
    // The octave's own digit, when it differs (one that came from the header never does).
    const std::string_view octave = entry.Octave.Digits();
    const bool octaveDiffers = entry.Octave.Int() != defaultOctave;
    at[0] = octave.data()[0];
    at += octaveDiffers ? octave.size() : 0;
    *at++ = ',';
    out.Wrote(at);
  }
}

}  // namespace

long NoteLength(long duration, const NumberText& beat, bool dotted) {
  long base = BaseLength(duration);
  if (base == 0) return 0;
  long beats = beat.Int();
  if (beats == 0) throw NotANumber(beat.Text());
  double x = static_cast<double>(base) / static_cast<double>(beats) * 125;
  if (dotted) x *= 1.5;
  return RoundHalfEven(x);
}

long NoteLengthsAtBeat::Of(const NoteValue& duration, bool dotted) {
  std::optional<std::size_t> place = KeptLengthPlace(duration, dotted);
  if (!place) return 0;
  return known_.Get(*place, [&] { return NoteLength(duration.Int(), beat_, dotted); });
}

DottedDuration DurationAt125(long length) {
  for (const Interval& interval : kIntervals) {
    if (length <= interval.upTo) return {interval.duration, interval.dotted};
  }
  return {1, true};
}

DottedDuration DurationsAt125::Of(const NoteValue& duration, bool dotted) {
  std::optional<std::size_t> place = KeptLengthPlace(duration, dotted);
  if (!place) return DurationAt125(0);
  return known_.Get(*place, [&] { return DurationAt125(NoteLength(duration.Int(), beat_, dotted)); });
}

std::string RtttlAtTempo125(MelodyRecord& record) {
  if (ParseRtttl(record) > 0) return "";
  try {
    std::string s;
    s.reserve(record.Rtttl.size() + 16);
    s += record.Name;
    s += ":d=";
    s += record.DefaultDuration.Text();
    s += ",o=";
    s += record.DefaultOctave.Text();
    s += ",b=125:";
    if (!record.Notes.empty()) AppendNotesAt125(s, record);
    return s;
  } catch (const NotANumber&) {
    return "";
  }
}

}  // namespace tv
