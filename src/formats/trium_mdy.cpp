#include "formats/trium_mdy.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "core/rounding.h"
#include "core/number_text.h"
#include "core/letter_case.h"
#include "core/text_encoding.h"
#include "formats/note_helpers.h"

namespace tv {
namespace {

// The header values as the reader finds them, still texts.
struct MdyHeader {
  std::string duration = "4";
  std::string octave = "6";
  std::string beat = "63";
};

struct ScannedMelody {
  std::string nameLine;     // empty when the text has no ":"
  bool headerRead = false;  // false when the header has no closing ":"
  MdyHeader header;
  std::size_t notesAt = 0;  // where the notes begin
};

// The characters of text from the 0-based character start on, at most count.
std::string Mid(std::string_view text, std::size_t start, std::size_t count = std::string::npos) {
  return std::string(LeadingCharacters(text.substr(Utf8OffsetOfCharacter(text, start)), count));
}

// "NAME=" and the name; a space is dropped unless the one before it was.
std::size_t ScanName(const std::string& text, std::string& nameLine) {
  std::string collected = "NAME=";
  bool droppedSpace = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == ' ' && !droppedSpace) {
      droppedSpace = true;
      continue;
    }
    droppedSpace = false;
    if (c == ':') {
      nameLine = collected;
      return i + 1;
    }
    collected += c;
  }
  return std::string::npos;
}

// The header is read at fixed places, as in d=N,o=N,b=...; an empty one
// gives the defaults.
std::size_t ScanHeader(const std::string& text, std::size_t start, MdyHeader& header) {
  if (start < text.size() && text[start] == ':') return start + 1;
  std::size_t end = text.find(':', start);
  if (end == std::string::npos) return std::string::npos;
  std::string collected = text.substr(start, end - start);
  header = {Mid(collected, 2, 1), Mid(collected, 6, 1), Mid(collected, 10)};
  return end + 1;
}

// Each note text between commas, one at a time, as a view into the melody;
// the empty text after a final comma (or of an empty notes section) is no
// note.
// A loop rather than find: notes are a few bytes long.
template <typename Visit>
void ForEachNote(std::string_view text, std::size_t start, Visit visit) {
  const char* const end = text.data() + text.size();
  const char* note = text.data() + start;
  while (true) {
    const char* comma = std::find(note, end, ',');
    if (comma == end) break;
    visit(std::string_view(note, static_cast<std::size_t>(comma - note)));
    note = comma + 1;
  }
  if (note < end) visit(std::string_view(note, static_cast<std::size_t>(end - note)));
}

ScannedMelody Scan(const std::string& text) {
  ScannedMelody scanned;
  std::size_t next = ScanName(text, scanned.nameLine);
  if (next == std::string::npos) return scanned;
  next = ScanHeader(text, next, scanned.header);
  if (next == std::string::npos) return scanned;
  scanned.headerRead = true;
  scanned.notesAt = next;
  return scanned;
}

// The header's numbers, read once; a note that needs one that is not a
// number throws NotANumber.
class HeaderNumbers {
 public:
  explicit HeaderNumbers(const MdyHeader& header)
      : header_(header),
        duration_(NumberText(header.duration).Number()),
        octave_(NumberText(header.octave).Number()),
        beat_(NumberText(header.beat).Number()) {}

  long Duration() const { return Usable(duration_, header_.duration); }
  long Octave() const { return Usable(octave_, header_.octave); }
  long Beat() const { return Usable(beat_, header_.beat); }

 private:
  static long Usable(std::optional<long> number, const std::string& text) {
    if (!number) throw NotANumber(text);
    return *number;
  }

  const MdyHeader& header_;
  std::optional<long> duration_;
  std::optional<long> octave_;
  std::optional<long> beat_;
};

// The duration the note starts with: "16", "32", or one of 1, 2, 4 and 8;
// 0 when it starts with none of them.
struct LeadingDuration {
  long value = 0;
  std::size_t digits = 0;
};

LeadingDuration DurationDigits(std::string_view note) {
  if (note.starts_with("16")) return {16, 2};
  if (note.starts_with("32")) return {32, 2};
  static constexpr ByteSet kOneDigitDurations("1248");
  if (!note.empty() && kOneDigitDurations.Contains(note[0])) {
    return {note[0] - '0', 1};
  }
  return {};
}

// One note as MDY writes it: its letter ("M" for a pause) with its sharp,
// its octave and its length in hundredths of a second.
struct MdyNote {
  char letter = 'M';
  bool sharp = false;
  long octave = 0;
  long hundredths = 0;
};

// The MDY name of the letters at the start of name: a sharp of two
// characters before a letter; "M" (a pause) for anything else.
void ReadMdyNoteName(std::string_view name, MdyNote& note) {
  static constexpr ByteSet kSharpLetters("cdfga");
  static constexpr ByteSet kLetters("cdefgahb");
  const char first = name.empty() ? '\0' : LowerLetter(name[0]);
  if (name.size() >= 2 && name[1] == '#' && kSharpLetters.Contains(first)) {
    note.letter = UpperLetter(first);
    note.sharp = true;
  } else if (kLetters.Contains(first)) {
    note.letter = UpperLetter(first);
  }
}

long NoteOctave(std::string_view note, bool dotted, const HeaderNumbers& header) {
  std::size_t size = note.size();
  std::size_t place = dotted ? size - 1 : size;  // just after the octave character
  if (place >= 1) {
    char c = note[place - 1];
    if (c >= '1' && c <= '9') return c - '0';
  }
  return header.Octave();
}

// Hundredths of a second at "TEMPO=100"; throws NotANumber when duration
// times beat is not a positive number.
long NoteHundredths(long duration, bool dotted, const HeaderNumbers& header) {
  double product = static_cast<double>(duration) * static_cast<double>(header.Beat());
  if (product <= 0) throw NotANumber(std::to_string(header.Beat()));
  double length = 24000.0 / product;
  if (dotted) length *= 1.5;
  return RoundHalfEven(length);
}

// NoteHundredths for one melody: durations are 1 to 32 (or the header's one
// digit), each worked out once.
class HundredthsAtBeat {
 public:
  explicit HundredthsAtBeat(const HeaderNumbers& header) : header_(header) {}

  long Of(long duration, bool dotted) {
    auto compute = [&] { return NoteHundredths(duration, dotted, header_); };
    if (duration < 0 || duration > kLongest) return compute();
    return known_.Get(static_cast<std::size_t>(duration * 2 + (dotted ? 1 : 0)), compute);
  }

 private:
  static constexpr long kLongest = 32;
  const HeaderNumbers& header_;
  ComputedOnce<(kLongest + 1) * 2> known_;
};

MdyNote ReadMdyNote(std::string_view text, const HeaderNumbers& header,
                    HundredthsAtBeat& hundredths) {
  const LeadingDuration leading = DurationDigits(text);
  const long duration = leading.digits == 0 ? header.Duration() : leading.value;
  const bool dotted = !text.empty() && text.back() == '.';
  MdyNote note;
  ReadMdyNoteName(text.substr(leading.digits), note);
  note.octave = NoteOctave(text, dotted, header);
  note.hundredths = hundredths.Of(duration, dotted);
  return note;
}

// The most a note's line writes: "\r\n", the letter, its sharp, the octave,
// " c" and the length.
constexpr std::size_t kMostNoteLine = 2 + 1 + 1 + kMostNumberDigits + 2 + kMostNumberDigits;

// The note's line: "\r\n", name, octave lowered by shift, length.
void AppendNoteLine(TextAppender& out, const MdyNote& note, int shift) {
  char* at = out.Room(kMostNoteLine);
  *at++ = '\r';
  *at++ = '\n';
  *at++ = note.letter;
  if (note.letter != 'M') {
    at = PutIf(at, '#', note.sharp);
    at = WriteNumber(at, note.octave - shift);
  }
  *at++ = ' ';
  *at++ = 'c';
  out.Wrote(WriteNumber(at, note.hundredths));
}

// What the reader takes from an RTTTL text, before any octave shift.
struct MdyNotes {
  ScannedMelody scanned;
  std::vector<MdyNote> notes;
  long lowestOctave = 10;
  long highestOctave = 1;
};

// Nothing when a tempo, duration or octave the melody needs is not a usable
// number.
std::optional<MdyNotes> ReadMdyNotes(const std::string& rtttl) {
  MdyNotes read;
  read.scanned = Scan(rtttl);
  if (!read.scanned.headerRead) return read;
  try {
    const HeaderNumbers header(read.scanned.header);
    HundredthsAtBeat hundredths(header);
    read.notes.reserve(rtttl.size() / 3);
    ForEachNote(rtttl, read.scanned.notesAt, [&](std::string_view text) {
      const MdyNote& note = read.notes.emplace_back(ReadMdyNote(text, header, hundredths));
      read.lowestOctave = std::min(read.lowestOctave, note.octave);
      read.highestOctave = std::max(read.highestOctave, note.octave);
    });
  } catch (const NotANumber&) {
    return std::nullopt;
  }
  return read;
}

std::string RangeMessage(long lowest, long highest) {
  return "Kann nicht konvertieren!\r Bereiche:  " + std::to_string(lowest) + " bis  " +
         std::to_string(highest) + "\rDatei:     ";
}

// Shift 0 suits a melody that stays below octave 7 and reaches below 5,
// shift 2 one that reaches above 6 and stays above 4.
int ShiftFor(const MdyNotes& read) {
  if (read.highestOctave < 7 && read.lowestOctave < 5) return 0;
  if (read.highestOctave > 6 && read.lowestOctave > 4) return 2;
  return 1;
}

MdyText WrittenMdy(const MdyNotes& read, int shift, Dialogs& dialogs) {
  MdyText mdy;
  mdy.text = read.scanned.nameLine;
  if (!read.scanned.headerRead) return mdy;
  mdy.text.reserve(mdy.text.size() + 16 + read.notes.size() * 12);
  mdy.text += "\r\nTEMPO=100";
  {
    TextAppender out(mdy.text);
    for (const MdyNote& note : read.notes) AppendNoteLine(out, note, shift);
  }
  mdy.lowestOctave = read.lowestOctave;
  mdy.highestOctave = read.highestOctave;
  if (mdy.lowestOctave < 4 + shift && mdy.highestOctave > 5 + shift) {
    dialogs.Show(RangeMessage(mdy.lowestOctave, mdy.highestOctave));
  }
  return mdy;
}

}  // namespace

std::optional<MdyText> BuildMdy(const std::string& rtttl, int shift, Dialogs& dialogs) {
  std::optional<MdyNotes> read = ReadMdyNotes(rtttl);
  if (!read) return std::nullopt;
  return WrittenMdy(*read, shift, dialogs);
}

std::string ConvertTriumMdy(MelodyRecord& melody, std::string& /*messages*/, int /*baseOctave*/,
                            Dialogs& dialogs, std::string& result) {
  std::optional<MdyNotes> read = ReadMdyNotes(melody.Rtttl);
  if (!read) {
    result.clear();
    ShowUnusableHeader(dialogs);
    return "";
  }
  // The octaves a melody meets do not depend on the shift: it is chosen
  // before the text is written, once.
  result = WrittenMdy(*read, ShiftFor(*read), dialogs).text;
  return "";
}

namespace {

std::string ConvertedMdy(MelodyRecord& record, std::string& messages, int baseOctave,
                         Dialogs& dialogs) {
  std::string result;
  ConvertTriumMdy(record, messages, baseOctave, dialogs, result);
  return result;
}

}  // namespace

FormatRow TriumMdyFormat() {
  return {.code = "mdy", .printedName = "MItsubushi Trium>MDY.",
          .captionEnding = " para Mitsubishi trium en formato MDY.",
          .instruction = "Este es el contenido del fichero mdy que debes enviar a tu Mitsubishi Trium "
                         "mediante un cable para introducir así la melodía.La mayoría de los móviles "
                         "Trium carece de compositor y de posibilidades de recibir melodías mediante "
                         "SMS, por lo que ésta es la única forma de cambiar las melodías por defecto.",
          .convert = ShowsText<ConvertedMdy>, .textExtension = ".mdy"};
}

}  // namespace tv
