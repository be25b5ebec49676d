/*
 * Converts between a melody and the bit stream of a Nokia Smart Messaging ring tone. EncodeOtt
 * first plans the notes, then lists the song's instructions, and only then writes bits, because
 * the pattern count goes out ahead of the patterns. DecodeOtt reads the same layout back, with the
 * current scale and first tempo carried from pattern to pattern. Field widths and their order must
 * match on both sides, as nothing in the stream marks where a field begins. The tempo list is
 * shared by both directions.
 */
#include "formats/smart_messaging.h"

#include <algorithm>
#include <cstdlib>

#include "core/semitone.h"
#include "core/text_encoding.h"

namespace tv {
namespace {

constexpr int kRingingToneProgramming = 0x25;
constexpr int kSound = 0x1D;
constexpr int kUnicode = 0x22;
constexpr int kBasicSong = 1;
constexpr int kTemporarySong = 2;
constexpr int kLongestTitle = 15;
constexpr int kMostInstructions = 255;
constexpr int kMostPatterns = 255;

enum Instruction { kPatternHeader = 0, kNote = 1, kScale = 2, kStyle = 3, kTempo = 4, kVolume = 5 };

// Packs values into bytes, highest bit first. used_ counts the bits taken in the last byte, and 0
// means the next bit opens a new one: Put(5, 3) on an empty writer leaves the byte 0xA0.
class BitWriter {
 public:
  void Put(unsigned value, int width) {
    for (int bit = width - 1; bit >= 0; --bit) {
      if (used_ == 0) bytes_.push_back('\0');
      if ((value >> bit) & 1U) bytes_.back() = static_cast<char>(bytes_.back() | (0x80 >> used_));
      used_ = (used_ + 1) % 8;
    }
  }
  void FillOctet() {
    if (used_ != 0) Put(0, 8 - used_);
  }
  std::string Bytes() && { return std::move(bytes_); }

 private:
  std::string bytes_;
  int used_ = 0;
};

// Reads bits in the order BitWriter packs them. It keeps a reference, so the bytes must outlive
// it, and a Take that fails leaves the position where it was.
class BitReader {
 public:
  explicit BitReader(const std::string& bytes) : bytes_(bytes) {}
  // Nothing once the bytes run out.
  std::optional<unsigned> Take(int width) {
    if (position_ + static_cast<std::size_t>(width) > bytes_.size() * 8) return std::nullopt;
    unsigned value = 0;
    for (int i = 0; i < width; ++i, ++position_) {
      unsigned byte = static_cast<unsigned char>(bytes_[position_ / 8]);
      value = (value << 1) | ((byte >> (7 - position_ % 8)) & 1U);
    }
    return value;
  }
  void SkipToOctet() { position_ = (position_ + 7) / 8 * 8; }

 private:
  const std::string& bytes_;
  std::size_t position_ = 0;
};

std::optional<int> DurationCode(long duration) {
  switch (duration) {
    case 1: return 0;
    case 2: return 1;
    case 4: return 2;
    case 8: return 3;
    case 16: return 4;
    case 32:
    case 64: return 5;  // the shortest a ring tone has
    default: return std::nullopt;
  }
}

struct PlannedNote {
  int note;
  int scale;
  int duration;
  bool dotted;
};

// Gives nothing when a duration or octave is unusable, which refuses the whole melody; a name
// without a semitone only drops that note. Octaves out of reach are clamped to the nearest scale,
// and movedNotes counts the sounding notes this changes, not the pauses.
std::optional<std::vector<PlannedNote>> PlanNotes(const MelodyRecord& record, int& movedNotes) {
  std::vector<PlannedNote> planned;
  for (const NoteRecord& entry : record.Notes) {
    std::optional<long> duration = entry.Duration.Number();
    std::optional<long> octave = entry.Octave.Number();
    if (!duration || !octave) return std::nullopt;
    std::optional<int> code = DurationCode(*duration);
    if (!code) return std::nullopt;
    int note = 0;
    if (entry.Note != "p") {
      std::optional<int> semitone = SemitoneOf(entry.Note.Text());
      if (!semitone) continue;
      // 0 means a pause, so semitones are shifted up by one.
      note = *semitone + 1;
    }
    long scale = *octave - kOttLowestOctave;
    long kept = std::clamp<long>(scale, 0, kOttScales - 1);
    if (note != 0 && kept != scale) ++movedNotes;
    planned.push_back({note, static_cast<int>(kept), *code, entry.Dotted});
  }
  return planned;
}

// The instructions of the song, each as (type, value, value width) triples.
struct Item {
  int type;
  unsigned value;
  int width;
};

std::vector<Item> SongItems(const std::vector<PlannedNote>& notes, int tempoIndex) {
  std::vector<Item> items{{kStyle, 0, 2}, {kTempo, static_cast<unsigned>(tempoIndex), 5}};
  // No real scale is -1, so the first sounding note is always preceded by a scale item; after that
  // one is added only on a change.
  int scale = -1;
  for (const PlannedNote& note : notes) {
    if (note.note != 0 && note.scale != scale) {
      items.push_back({kScale, static_cast<unsigned>(note.scale), 2});
      scale = note.scale;
    }
    // Nine bits: four of note, three of duration and two of specifier, where 1 is dotted. Note 10
    // as a dotted quarter is 320 + 8 + 1 = 329.
    unsigned value = (static_cast<unsigned>(note.note) << 5) |
                     (static_cast<unsigned>(note.duration) << 2) | (note.dotted ? 1U : 0U);
    items.push_back({kNote, value, 9});
  }
  return items;
}

std::string TitleBytes(const std::string& name) {
  std::string title = Utf8ToWindows1252(name);
  // Cut after the conversion, when a character is one byte, so no character is split and the
  // length fits its 4 bits.
  if (title.size() > kLongestTitle) title.resize(kLongestTitle);
  return title;
}

}  // namespace

// The song stores a position in this list, in 5 bits, so it needs its 32 entries in this order.
const std::vector<int>& OttTempos() {
  static const std::vector<int> tempos = {25,  28,  31,  35,  40,  45,  50,  56,  63,  70,  80,
                                          90,  100, 112, 125, 140, 160, 180, 200, 225, 250, 285,
                                          320, 355, 400, 450, 500, 565, 635, 715, 800, 900};
  return tempos;
}

int NearestOttTempo(long beat) {
  const std::vector<int>& tempos = OttTempos();
  int best = 0;
  for (int i = 1; i < static_cast<int>(tempos.size()); ++i) {
    // Strictly less keeps the slower tempo on a tie: 106 lies 6 from both 100 and 112 and gives
    // 100.
    if (std::labs(tempos[i] - beat) < std::labs(tempos[best] - beat)) best = i;
  }
  return best;
}

std::optional<std::string> EncodeOtt(const MelodyRecord& record, int& movedNotes) {
  movedNotes = 0;
  std::optional<long> beat = record.DefaultBeat.Number();
  std::optional<std::vector<PlannedNote>> notes = PlanNotes(record, movedNotes);
  if (!beat || !notes) return std::nullopt;
  std::vector<Item> items = SongItems(*notes, NearestOttTempo(*beat));
  // Rounds up: 255 items fill one pattern, 256 need two. The style and tempo items make it at
  // least one.
  std::size_t patterns = (items.size() + kMostInstructions - 1) / kMostInstructions;
  if (patterns > kMostPatterns) return std::nullopt;

  BitWriter out;
  out.Put(2, 8);  // two commands follow
  out.Put(kRingingToneProgramming, 7);
  // The next command starts on a byte boundary; DecodeOtt skips the same padding.
  out.FillOctet();
  out.Put(kSound, 7);
  out.Put(kBasicSong, 3);
  std::string title = TitleBytes(record.Name);
  out.Put(static_cast<unsigned>(title.size()), 4);
  for (char c : title) out.Put(static_cast<unsigned char>(c), 8);
  out.Put(static_cast<unsigned>(patterns), 8);
  for (std::size_t p = 0; p < patterns; ++p) {
    std::size_t first = p * kMostInstructions;
    std::size_t count = std::min<std::size_t>(kMostInstructions, items.size() - first);
    out.Put(kPatternHeader, 3);
    out.Put(static_cast<unsigned>(p % 4), 2);  // pattern A to D
    out.Put(0, 4);                              // played once
    out.Put(static_cast<unsigned>(count), 8);
    for (std::size_t i = first; i < first + count; ++i) {
      out.Put(static_cast<unsigned>(items[i].type), 3);
      out.Put(items[i].value, items[i].width);
    }
  }
  out.FillOctet();
  out.Put(0, 8);  // command end
  return std::move(out).Bytes();
}

namespace {

const char* const kNotARingTone = "no es un tono de llamada de Nokia (Smart Messaging)";
const char* const kCutShort = "el tono de llamada está incompleto";

// The length counts codes, of 16 bits each in unicode and 8 otherwise. False means the bytes ran
// out.
bool ReadTitle(BitReader& in, bool unicode, OttSong& song) {
  std::optional<unsigned> length = in.Take(4);
  if (!length) return false;
  std::string bytes;
  for (unsigned i = 0; i < *length; ++i) {
    std::optional<unsigned> code = in.Take(unicode ? 16 : 8);
    if (!code) return false;
    if (unicode) {
      AppendUtf8(song.title, *code);
    } else {
      bytes += static_cast<char>(*code);
    }
  }
  if (!unicode) song.title = Windows1252ToUtf8(bytes);
  return true;
}

// One pattern's instructions; false when the bytes end inside it.
bool ReadPattern(BitReader& in, OttSong& song, int& scale, bool& tempoSeen, std::string& error) {
  std::optional<unsigned> header = in.Take(3);
  in.Take(6);  // pattern id and loops: a song is read once
  std::optional<unsigned> count = in.Take(8);
  // A failed Take does not move, so a count that could be read means the header was read too.
  if (!count) return false;
  if (*header != kPatternHeader) {
    error = kNotARingTone;
    return false;
  }
  for (unsigned i = 0; i < *count; ++i) {
    std::optional<unsigned> type = in.Take(3);
    if (!type) return false;
    std::optional<unsigned> value;
    switch (*type) {
      case kNote: {
        std::optional<unsigned> note = in.Take(4);
        std::optional<unsigned> duration = in.Take(3);
        std::optional<unsigned> specifier = in.Take(2);
        if (!specifier) return false;
        if (*note > 12 || *duration > 5) {
          error = kNotARingTone;
          return false;
        }
        // The note takes the scale in force, which may come from an earlier pattern.
        song.notes.push_back({static_cast<int>(*note), scale, static_cast<int>(*duration),
                              static_cast<int>(*specifier)});
        break;
      }
      case kScale:
        if (!(value = in.Take(2))) return false;
        scale = static_cast<int>(*value);
        break;
      // Style and volume are read only to move past their bits.
      case kStyle:
        if (!in.Take(2)) return false;
        break;
      case kTempo: {
        if (!(value = in.Take(5))) return false;
        int tempo = OttTempos()[*value];
        // The first tempo stays the song's; a different later one only sets the flag.
        if (tempoSeen && tempo != song.tempo) song.tempoChanged = true;
        if (!tempoSeen) song.tempo = tempo;
        tempoSeen = true;
        break;
      }
      case kVolume:
        if (!in.Take(4)) return false;
        break;
      default:
        error = kNotARingTone;
        return false;
    }
  }
  return true;
}

}  // namespace

// Walks the commands up to the first sound and returns its song at once; what follows is not read.
// A sound counts only after a ringing tone programming command, and a unicode command before it
// changes how the title is read. Any other command ends the search as not a ring tone.
OttReading DecodeOtt(const std::string& bytes) {
  BitReader in(bytes);
  std::optional<unsigned> commands = in.Take(8);
  if (!commands || *commands == 0) return {std::nullopt, kNotARingTone};
  bool unicode = false;
  bool programming = false;
  for (unsigned c = 0; c < *commands; ++c) {
    std::optional<unsigned> command = in.Take(7);
    if (!command) return {std::nullopt, kCutShort};
    if (*command == kRingingToneProgramming || *command == kUnicode) {
      programming = programming || *command == kRingingToneProgramming;
      unicode = unicode || *command == kUnicode;
      in.SkipToOctet();
      continue;
    }
    if (*command != kSound || !programming) break;
    OttSong song;
    std::optional<unsigned> type = in.Take(3);
    if (!type) return {std::nullopt, kCutShort};
    if (*type != kBasicSong && *type != kTemporarySong) break;
    // A temporary song is read without a title, its pattern count straight after the type.
    if (*type == kBasicSong && !ReadTitle(in, unicode, song)) return {std::nullopt, kCutShort};
    std::optional<unsigned> patterns = in.Take(8);
    if (!patterns) return {std::nullopt, kCutShort};
    int scale = 1;  // a phone starts a song in its second scale
    bool tempoSeen = false;
    for (unsigned p = 0; p < *patterns; ++p) {
      std::string error;
      if (!ReadPattern(in, song, scale, tempoSeen, error)) {
        // An error still empty after a failure means the bytes ran out inside the pattern.
        return {std::nullopt, error.empty() ? kCutShort : error};
      }
    }
    if (song.notes.empty()) return {std::nullopt, "el tono de llamada no tiene notas"};
    return {std::move(song), ""};
  }
  return {std::nullopt, kNotARingTone};
}

}  // namespace tv
