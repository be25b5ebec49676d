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
template <typename Visit>
void ForEachNote(std::string_view text, std::size_t start, Visit visit) {
  while (true) {
    std::size_t comma = text.find(',', start);
    if (comma == std::string_view::npos) break;
    visit(text.substr(start, comma - start));
    start = comma + 1;
  }
  if (start < text.size()) visit(text.substr(start));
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
  if (!note.empty() && std::string_view("1248").find(note[0]) != std::string_view::npos) {
    return {note[0] - '0', 1};
  }
  return {};
}

// Appends the MDY name of the letters at the start of name: a sharp of two
// characters before a letter; "M" (a pause) for anything else.
void AppendMdyNoteName(std::string& out, std::string_view name) {
  static constexpr std::string_view kSharpLetters = "cdfga";
  static constexpr std::string_view kLetters = "cdefgahb";
  const char first = name.empty() ? '\0' : LowerLetter(name[0]);
  if (name.size() >= 2 && name[1] == '#' && kSharpLetters.find(first) != std::string_view::npos) {
    out += UpperLetter(first);
    out += '#';
  } else if (kLetters.find(first) != std::string_view::npos) {
    out += UpperLetter(first);
  } else {
    out += 'M';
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

// Appends the note's line ("\r\n", name, shifted octave, length) and gives
// the note's octave.
long AppendNoteLine(std::string& out, std::string_view note, const HeaderNumbers& header,
                    int shift) {
  const LeadingDuration leading = DurationDigits(note);
  const long duration = leading.digits == 0 ? header.Duration() : leading.value;
  const bool dotted = !note.empty() && note.back() == '.';
  out += "\r\n";
  const std::size_t nameAt = out.size();
  AppendMdyNoteName(out, note.substr(leading.digits));
  const long octave = NoteOctave(note, dotted, header);
  if (out[nameAt] != 'M') AppendNumber(out, octave - shift);
  out += " c";
  AppendNumber(out, NoteHundredths(duration, dotted, header));
  return octave;
}

std::string RangeMessage(long lowest, long highest) {
  return "Kann nicht konvertieren!\r Bereiche:  " + std::to_string(lowest) + " bis  " +
         std::to_string(highest) + "\rDatei:     ";
}

// Shift 0 suits a melody that stays below octave 7 and reaches below 5,
// shift 2 one that reaches above 6 and stays above 4.
int ShiftFor(const MdyText& text) {
  if (text.highestOctave < 7 && text.lowestOctave < 5) return 0;
  if (text.highestOctave > 6 && text.lowestOctave > 4) return 2;
  return 1;
}

}  // namespace

std::optional<MdyText> BuildMdy(const std::string& rtttl, int shift, Dialogs& dialogs) {
  ScannedMelody scanned = Scan(rtttl);
  MdyText mdy;
  mdy.text = scanned.nameLine;
  if (!scanned.headerRead) return mdy;
  mdy.text += "\r\nTEMPO=100";
  mdy.text.reserve(rtttl.size() * 3);
  try {
    const HeaderNumbers header(scanned.header);
    ForEachNote(rtttl, scanned.notesAt, [&](std::string_view note) {
      const long octave = AppendNoteLine(mdy.text, note, header, shift);
      mdy.lowestOctave = std::min(mdy.lowestOctave, octave);
      mdy.highestOctave = std::max(mdy.highestOctave, octave);
    });
  } catch (const NotANumber&) {
    return std::nullopt;
  }
  if (mdy.lowestOctave < 4 + shift && mdy.highestOctave > 5 + shift) {
    dialogs.Show(RangeMessage(mdy.lowestOctave, mdy.highestOctave));
  }
  return mdy;
}

std::string ConvertTriumMdy(MelodyRecord& melody, std::string& /*messages*/, int /*baseOctave*/,
                            Dialogs& dialogs, std::string& result) {
  std::optional<MdyText> first = BuildMdy(melody.Rtttl, 1, dialogs);
  if (!first) {
    result.clear();
    ShowUnusableHeader(dialogs);
    return "";
  }
  int shift = ShiftFor(*first);
  if (shift != 1) first = BuildMdy(melody.Rtttl, shift, dialogs);
  result = first ? std::move(first->text) : "";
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
