/*
 * Reads the bytes of a Standard MIDI File into notes timed in seconds. ReadMidiContents checks the
 * header and passes each track chunk to ReadTrack, which pairs note starts with note ends and
 * collects tempos, still in ticks. The tempos of the tracks are merged into one map, and Clock is
 * built after the last track, because a tempo found in one track also times the notes of the
 * others.
 */
#include "importers/midi_reader.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <map>

namespace tv {
namespace {

constexpr std::size_t kMostNotes = 200000;

const char* const kNotMidi = "no es un fichero MIDI";
const char* const kBrokenMidi = "el fichero MIDI está dañado o incompleto";

// A big-endian cursor over the bytes from begin up to end. It keeps a reference, so the string
// must outlive it. The position never passes end_, so end_ - position_ cannot wrap around; the
// length checks rely on that.
class ByteReader {
 public:
  ByteReader(const std::string& bytes, std::size_t begin, std::size_t end)
      : bytes_(bytes), position_(begin), end_(end) {}
  bool AtEnd() const { return position_ >= end_; }
  std::size_t Position() const { return position_; }
  std::optional<std::uint32_t> Number(int width) {
    if (end_ - position_ < static_cast<std::size_t>(width)) return std::nullopt;
    std::uint32_t value = 0;
    for (int i = 0; i < width; ++i) value = (value << 8) | Byte(position_++);
    return value;
  }
  // Seven bits per byte, the high bit meaning that another follows: 0x81 0x48 gives 1 * 128 + 72 =
  // 200. A fourth byte that still has the high bit set is refused.
  std::optional<std::uint32_t> VarLength() {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
      if (AtEnd()) return std::nullopt;
      std::uint32_t byte = Byte(position_++);
      value = (value << 7) | (byte & 0x7F);
      if ((byte & 0x80) == 0) return value;
    }
    return std::nullopt;
  }
  bool Skip(std::size_t count) {
    if (end_ - position_ < count) return false;
    position_ += count;
    return true;
  }

 private:
  std::uint32_t Byte(std::size_t at) const { return static_cast<unsigned char>(bytes_[at]); }
  const std::string& bytes_;
  std::size_t position_;
  std::size_t end_;
};

struct TickNote {
  std::uint64_t start;
  std::uint64_t end;
  int pitch;
  int channel;
  int track;
};

struct TrackEvents {
  std::vector<TickNote> notes;
  std::map<std::uint64_t, std::uint32_t> tempos;  // tick to microseconds per quarter
};

// One track chunk's notes, tempos and name; false when it is malformed.
bool ReadTrack(ByteReader in, int track, TrackEvents& events, std::size_t& noteCount) {
  std::uint64_t tick = 0;
  int status = 0;
  // Start ticks by channel and pitch, oldest first. Strikes at 0 and 10 with ends at 20 and 30
  // give the notes 0-20 and 10-30. A note still sounding when the track ends is dropped.
  std::map<std::pair<int, int>, std::deque<std::uint64_t>> sounding;
  while (!in.AtEnd()) {
    std::optional<std::uint32_t> delta = in.VarLength();
    std::optional<std::uint32_t> first = in.Number(1);
    if (!delta || !first) return false;
    tick += *delta;
    if (*first == 0xFF) {
      std::optional<std::uint32_t> type = in.Number(1);
      std::optional<std::uint32_t> length = in.VarLength();
      // This covers the type as well: if its byte was missing, the reader was at the end and the
      // length failed too.
      if (!length) return false;
      if (*type == 0x51 && *length == 3) {
        std::optional<std::uint32_t> tempo = in.Number(3);
        if (!tempo) return false;
        events.tempos[tick] = *tempo;
        continue;
      }
      if (!in.Skip(*length)) return false;
      if (*type == 0x2F) break;
      continue;
    }
    if (*first == 0xF0 || *first == 0xF7) {
      std::optional<std::uint32_t> length = in.VarLength();
      if (!length || !in.Skip(*length)) return false;
      continue;
    }
    std::optional<std::uint32_t> data1;
    if (*first & 0x80) {
      // Kept across events, because a following event may leave out its status byte and start
      // directly with data.
      status = static_cast<int>(*first);
      data1 = in.Number(1);
    } else {
      if (status == 0) return false;  // running status with nothing to run on
      data1 = first;
    }
    if (!data1) return false;
    int kind = status & 0xF0;
    int channel = status & 0x0F;
    // Program change and channel pressure carry one data byte; reading a second would put every
    // later event out of step.
    bool twoBytes = kind != 0xC0 && kind != 0xD0;
    std::optional<std::uint32_t> data2 = twoBytes ? in.Number(1) : std::optional<std::uint32_t>(0);
    if (!data2 || *data1 > 127 || *data2 > 127) return false;
    auto key = std::make_pair(channel, static_cast<int>(*data1));
    // A note-on with velocity 0 is a note-off, so it falls through to the next branch.
    if (kind == 0x90 && *data2 > 0) {
      sounding[key].push_back(tick);
    } else if (kind == 0x80 || kind == 0x90) {
      std::deque<std::uint64_t>& starts = sounding[key];
      if (starts.empty()) continue;
      // The count is shared by the tracks, so the limit holds for the whole file.
      if (++noteCount > kMostNotes) return false;
      events.notes.push_back({starts.front(), tick, key.second, channel, track});
      starts.pop_front();
    }
  }
  return true;
}

// Seconds at each tick through the tempo map.
class Clock {
 public:
  Clock(const std::map<std::uint64_t, std::uint32_t>& tempos, std::uint32_t division)
      : division_(division) {
    // Each mark stores the seconds elapsed at its tick and the tempo from there on. With division
    // 480, tempo 500000 at tick 0 and 250000 at tick 960, the second mark stands at 1.0 s and tick
    // 1440 falls at 1.25 s.
    std::uint64_t tick = 0;
    double seconds = 0;
    std::uint32_t tempo = 500000;
    for (const auto& [at, value] : tempos) {
      seconds += static_cast<double>(at - tick) * tempo / 1e6 / division_;
      tick = at;
      // A tempo of zero would give the notes after it no length, so the previous one goes on.
      tempo = value == 0 ? tempo : value;
      marks_.push_back({tick, seconds, tempo});
    }
    // Until the first tempo event a quarter lasts half a second. The mark at tick 0 also
    // guarantees that Seconds finds a mark at or before any tick.
    if (marks_.empty() || marks_.front().tick != 0) marks_.insert(marks_.begin(), {0, 0, 500000});
  }
  double Seconds(std::uint64_t tick) const {
    auto after = std::upper_bound(marks_.begin(), marks_.end(), tick,
                                  [](std::uint64_t t, const Mark& m) { return t < m.tick; });
    const Mark& mark = *(after - 1);
    return mark.seconds + static_cast<double>(tick - mark.tick) * mark.tempo / 1e6 / division_;
  }
  double FirstQuarterSeconds() const { return marks_.front().tempo / 1e6; }

 private:
  struct Mark {
    std::uint64_t tick;
    double seconds;
    std::uint32_t tempo;
  };
  std::vector<Mark> marks_;
  std::uint32_t division_;
};

}  // namespace

MidiReading ReadMidiContents(const std::string& bytes) {
  ByteReader header(bytes, 0, bytes.size());
  if (bytes.compare(0, 4, "MThd") != 0) return {std::nullopt, kNotMidi};
  header.Skip(4);
  std::optional<std::uint32_t> length = header.Number(4);
  std::optional<std::uint32_t> format = header.Number(2);
  std::optional<std::uint32_t> tracks = header.Number(2);
  std::optional<std::uint32_t> division = header.Number(2);
  // A failed earlier read leaves too few bytes for the division, so testing that one covers them
  // all. A header longer than six bytes has its extra bytes skipped.
  if (!division || *length < 6 || !header.Skip(*length - 6)) return {std::nullopt, kBrokenMidi};
  if (*format > 2) return {std::nullopt, kNotMidi};
  // The high bit marks SMPTE timing; zero would make Clock divide by zero.
  if (*division & 0x8000 || *division == 0) {
    return {std::nullopt, "el fichero MIDI usa tiempos SMPTE, que no se pueden importar"};
  }

  std::vector<TrackEvents> events;
  std::map<std::uint64_t, std::uint32_t> tempos;
  std::size_t noteCount = 0;
  while (events.size() < *tracks && !header.AtEnd()) {
    std::optional<std::uint32_t> id = header.Number(4);
    std::optional<std::uint32_t> size = header.Number(4);
    if (!size) return {std::nullopt, kBrokenMidi};
    std::size_t begin = header.Position();
    // A chunk that claims more bytes than remain is cut at the end of the data.
    std::size_t end = begin + std::min<std::size_t>(*size, bytes.size() - begin);
    if (*id == 0x4D54726B) {  // "MTrk"
      TrackEvents track;
      // The track number counts the MTrk chunks read so far; other chunks are skipped without
      // taking a number.
      if (!ReadTrack(ByteReader(bytes, begin, end), static_cast<int>(events.size()), track,
                     noteCount)) {
        return {std::nullopt, kBrokenMidi};
      }
      // insert keeps what is there, so at the same tick the earlier track's tempo wins.
      tempos.insert(track.tempos.begin(), track.tempos.end());
      events.push_back(std::move(track));
    }
    header.Skip(end - begin);
  }
  if (events.empty()) return {std::nullopt, kBrokenMidi};

  Clock clock(tempos, *division);
  MidiContents contents;
  contents.tracks = static_cast<int>(events.size());
  contents.firstQuarterSeconds = clock.FirstQuarterSeconds();
  std::uint32_t first = tempos.empty() ? 500000 : tempos.begin()->second;
  contents.tempoChanged = std::any_of(tempos.begin(), tempos.end(),
                                      [first](const auto& t) { return t.second != first; });
  for (const TrackEvents& track : events) {
    for (const TickNote& note : track.notes) {
      // Notes without length would later give a logarithm of zero.
      if (note.end <= note.start) continue;
      contents.notes.push_back({clock.Seconds(note.start), clock.Seconds(note.end), note.pitch,
                                note.channel, note.track});
    }
  }
  return {std::move(contents), ""};
}

}  // namespace tv
