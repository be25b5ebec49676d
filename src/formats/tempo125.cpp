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

constexpr std::array<Interval, 11> kIntervals = {{
    {85, 32, false},   {110, 32, true},   {160, 16, false}, {218, 16, true},
    {317, 8, false},   {437, 8, true},    {605, 4, false},  {875, 4, true},
    {1255, 2, false},  {1750, 2, true},   {3005, 1, false},
}};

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
  const long number = duration.Int();
  std::optional<int> index = StandardDurationIndex(number);
  if (!index) return 0;
  return known_.Get(static_cast<std::size_t>(*index * 2 + (dotted ? 1 : 0)),
                    [&] { return NoteLength(number, beat_, dotted); });
}

long DurationAt125(long length, std::string& mark) {
  for (const Interval& interval : kIntervals) {
    if (length <= interval.upTo) {
      if (interval.dotted) mark += ".";
      return interval.duration;
    }
  }
  mark += ".";
  return 1;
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
    NoteLengthsAtBeat lengths(record.DefaultBeat);
    for (const NoteRecord& entry : record.Notes) {
      if (entry.Note.empty()) {
        if (entry.Duration.Int() != record.DefaultDuration.Int()) s += entry.Duration.Digits();
      } else {
        std::string mark;
        long duration =
            DurationAt125(lengths.Of(entry.Duration, entry.Dotted), mark);
        if (duration != record.DefaultDuration.Int()) AppendNumber(s, duration);
        s += entry.Note.Text();
        s += mark;
      }
      if (entry.Octave.Int() != record.DefaultOctave.Int()) s += entry.Octave.Digits();
      s += ',';
    }
    return s;
  } catch (const NotANumber&) {
    return "";
  }
}

}  // namespace tv
