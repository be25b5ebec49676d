#include "core/rtttl_parser.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

#include "core/branch_free.h"
#include "core/byte_search.h"
#include "core/letter_case.h"
#include "core/text_encoding.h"
#include "core/text_split.h"

namespace tv {
namespace {

// The blanks the melody text loses: the space, and the no-break space that
// text copied from a web page carries where its author typed one.
constexpr std::string_view kNoBreakSpace = "\xC2\xA0";
constexpr std::array<std::string_view, 2> kBlanks = {" ", kNoBreakSpace};

bool HasBlank(std::string_view text) {
  return std::any_of(kBlanks.begin(), kBlanks.end(),
                     [text](std::string_view blank) { return text.find(blank) != text.npos; });
}

bool IsNoteDigit(char c) { return c >= '1' && c <= '8'; }

// A loop rather than memchr: note texts are a few bytes long.
bool Contains(std::string_view text, char c) {
  return std::find(text.begin(), text.end(), c) != text.end();
}

struct NoteMarks {
  bool sharp = false;
  bool dot = false;
};

// Both marks a note text holds, found in one pass over it.
NoteMarks MarksIn(std::string_view text) {
  NoteMarks marks;
  for (char c : text) {
    marks.sharp |= c == '#';
    marks.dot |= c == '.';
  }
  return marks;
}

// Where the last characters of a text start, at most three, in order.
struct TextTail {
  std::array<std::size_t, 3> starts{};
  std::size_t count = 0;
};

TextTail LastThreeCharacters(std::string_view text) {
  TextTail tail;
  for (std::size_t at = 0; at < text.size(); at = NextCharacterOffset(text, at)) {
    if (tail.count == 3) {
      tail.starts = {tail.starts[1], tail.starts[2], at};
    } else {
      tail.starts[tail.count++] = at;
    }
  }
  return tail;
}

bool IsMark(char c) { return c == '#' || c == '.'; }

// True when no mark can lead the last three characters: they are ASCII (an
// ASCII byte is a character of its own whatever precedes it) and the first
// of them is not a mark. Most notes are such.
bool LeadsWithoutMark(std::string_view text) {
  if (text.empty()) return true;
  // The last three bytes, or all of a shorter text, without a loop: notes
  // differ in length, and a loop's exit would be mispredicted.
  const char* last = text.data() + text.size() - 1;
  const char* lead = text.size() >= 3 ? last - 2 : text.data();
  const auto bytes = static_cast<unsigned char>(*lead | lead[(last - lead + 1) / 2] | *last);
  return bytes < 0x80 && !IsMark(*lead);
}

// A "#" or "." that leads the last three characters is dropped (twice), so
// that 4.c6 reads as 4c6; nothing for texts too short for that. A dropped
// mark leaves the text in copy.
std::optional<std::string_view> NormalisedNoteText(std::string_view text, std::string& copy) {
  for (int pass = 0; pass < 2; ++pass) {
    TextTail tail = LastThreeCharacters(text);
    if (tail.count == 0) continue;
    const char lead = text[tail.starts[0]];
    if (!IsMark(lead)) continue;
    if (Contains(text, 'p') || Contains(text, 'P')) continue;
    const char otherMark = lead == '#' ? '.' : '#';
    if (tail.count >= 2 && text[tail.starts[1]] == otherMark) continue;
    if (tail.count < 3) return std::nullopt;
    if (text.data() != copy.data()) copy.assign(text);
    copy.erase(tail.starts[0], 1);
    text = copy;
  }
  return text;
}

// What a note that writes no duration or octave takes from the header.
struct NoteDefaults {
  NoteValue duration;
  NoteValue octave;
};

NoteDefaults DefaultsOf(const MelodyRecord& record) {
  return {NoteValue::Default(record.DefaultDuration), NoteValue::Default(record.DefaultOctave)};
}

// Every value one or two note digits can give, [first][second], the last
// column for one digit: a note's value is looked up, not built.
constexpr auto kWrittenValues = [] {
  std::array<std::array<NoteValue, 9>, 8> values{};
  for (char first = '1'; first <= '8'; ++first) {
    auto& row = values[static_cast<std::size_t>(first - '1')];
    for (char second = '1'; second <= '8'; ++second) {
      row[static_cast<std::size_t>(second - '1')] = NoteValue::Written(first, second);
    }
    row[8] = NoteValue::Written(first, '\0');
  }
  return values;
}();

// The value of the count (0 to 2) note digits first and second, or the
// header's default for none; chosen without a branch on the note's shape.
const NoteValue& ValueOf(std::size_t count, char first, char second, const NoteValue& headerDefault) {
  const std::size_t row = static_cast<std::size_t>(first - '1') & 7;
  const std::size_t column =
      ChooseWithoutBranch(count == 2, static_cast<std::size_t>(second - '1') & 7, std::size_t{8});
  return ChooseWithoutBranch(count == 0, headerDefault, kWrittenValues[row][column]);
}

// The name an ASCII byte gives a note: lowered, and "h" read as "b".
constexpr std::array<char, 128> kNameOfLetter = [] {
  std::array<char, 128> names{};
  for (std::size_t c = 0; c < names.size(); ++c) names[c] = LowerLetter(static_cast<char>(c));
  names['h'] = names['H'] = 'b';
  return names;
}();

// Reads a note text that no leading mark is left to drop from, and that
// holds the given marks, writing the note's fields in place.
void ReadNormalisedNote(const NoteDefaults& defaults, std::string_view text, NoteMarks marks,
                        NoteRecord& note) {
  if (text.empty()) {
    note.Duration = defaults.duration;
    note.Octave = defaults.octave;
    note.Note = NoteName();
    note.Dotted = false;
    return;
  }
  std::size_t letter = 0;  // where the name starts, after the duration digits
  if (IsNoteDigit(text[0])) letter = text.size() >= 2 && IsNoteDigit(text[1]) ? 2 : 1;
  note.Duration = ValueOf(letter, text[0], letter == 2 ? text[1] : '\0', defaults.duration);
  note.Octave = ValueOf(IsNoteDigit(text.back()) ? 1 : 0, text.back(), '\0', defaults.octave);
  note.Dotted = marks.dot;
  if (LowerLetter(text.back()) == 'p') {
    note.Note.Assign('p', marks.sharp);
  } else if (letter == text.size()) {
    note.Note = NoteName();
  } else if (static_cast<unsigned char>(text[letter]) < 0x80) {
    note.Note.Assign(kNameOfLetter[static_cast<unsigned char>(text[letter])], marks.sharp);
  } else {
    note.Note.Assign(FirstCharacter(text.substr(letter)), marks.sharp);
  }
}

void ReadNote(const NoteDefaults& defaults, std::string_view noteText, NoteRecord& note) {
  // Most notes have no mark to drop: those are read as they are.
  if (LeadsWithoutMark(noteText)) {
    ReadNormalisedNote(defaults, noteText, MarksIn(noteText), note);
    return;
  }
  std::string copy;
  std::optional<std::string_view> normalised = NormalisedNoteText(noteText, copy);
  if (normalised) {
    ReadNormalisedNote(defaults, *normalised, MarksIn(*normalised), note);
  } else {
    note = NoteRecord{};
  }
}

// ReadNote for the common note: one to seven ASCII bytes, given as the word
// whose first size bytes it is. Each field is chosen without branching on
// the note's shape: notes differ at random, and mispredicted branches were
// most of their cost. False for any other note, which is left as it was.
bool ReadShortNote(const NoteDefaults& defaults, std::uint64_t word, std::size_t size,
                   NoteRecord& note) {
  const auto byte = [word](std::size_t at) { return static_cast<char>(word >> (8 * at)); };
  const std::uint64_t inNote = (std::uint64_t{1} << (8 * size)) - 1;
  if ((word & inNote & kTopBitOfEachByte) != 0 || IsMark(byte(size >= 3 ? size - 3 : 0))) {
    return false;  // a character outside ASCII, or a mark to drop
  }
  const char first = byte(0);
  const char second = byte(1);
  const char last = byte(size - 1);
  const bool oneDigit = IsNoteDigit(first);
  const std::size_t letter = oneDigit + (oneDigit & (size >= 2) & IsNoteDigit(second));
  note.Duration = ValueOf(letter, first, second, defaults.duration);
  note.Octave = ValueOf(IsNoteDigit(last) ? 1 : 0, last, '\0', defaults.octave);
  note.Dotted = (MatchingBytes(word, '.') & inNote) != 0;
  const char name =
      LowerLetter(last) == 'p' ? 'p' : kNameOfLetter[static_cast<unsigned char>(byte(letter))];
  note.Note.Assign(name, (MatchingBytes(word, '#') & inNote) != 0);
  if (letter == size) note.Note = NoteName();  // digits only: no name
  return true;
}

// The eight bytes of text from at; near its end, those left and zeros.
std::uint64_t WordAt(const char* at, const char* end) {
  if (end - at >= 8) return EightBytesAt(at);
  char left[8] = {};
  std::memcpy(left, at, static_cast<std::size_t>(end - at));
  return EightBytesAt(left);
}

// The walk of ForEachPiece over notes split plainly, every piece one note:
// each is found and, when short, read from the same eight-byte word. Writes
// notes from the first slot, adding slots as needed, and gives their count;
// nothing, with the notes to be read again, at an empty piece (a doubled or
// final comma), which ForEachPiece handles its own way. The text is known to
// fit ForEachPiece's limits.
std::optional<std::size_t> ReadPlainNotes(const NoteDefaults& defaults, std::string_view text,
                                          std::vector<NoteRecord>& notes, ParseCode& failed) {
  if (std::endian::native != std::endian::little) return std::nullopt;
  const char* at = text.data();
  const char* const end = at + text.size();
  // The notes' room, held here: the notes' byte fields could alias the
  // vector's own, which would then be read again after every note.
  NoteRecord* room = notes.data();
  std::size_t roomSize = notes.size();
  for (std::size_t slot = 0;; ++slot) {
    const std::uint64_t word = WordAt(at, end);
    const std::uint64_t commas = MatchingBytes(word, ',');
    const auto left = static_cast<std::size_t>(end - at);
    std::size_t size = std::min(left, std::size_t{8});
    if (commas != 0) {
      size = static_cast<std::size_t>(std::countr_zero(commas)) / 8;
    } else if (left > 8) {
      size = FindByte(',', text, static_cast<std::size_t>(at - text.data()) + 8) -
             static_cast<std::size_t>(at - text.data());
    }
    if (size == 0) return std::nullopt;
    if (slot == roomSize) {
      notes.emplace_back();
      room = notes.data();
      roomSize = notes.size();
    }
    NoteRecord& note = room[slot];
    if (size > 7 || !ReadShortNote(defaults, word, size, note)) {
      ReadNote(defaults, std::string_view(at, size), note);
    }
    if (note.Note.empty()) failed = static_cast<ParseCode>(slot + 1);
    at += size;
    if (at == end) return slot + 1;
    ++at;  // the comma
  }
}

void ReadHeaderItems(MelodyRecord& record, std::string_view header) {
  while (true) {
    std::size_t comma = FindByte(',', header, 0);
    std::string_view item = header.substr(0, comma);
    if (item.starts_with("d=")) {
      record.DefaultDuration.Assign(item.substr(2));
    } else if (item.starts_with("b=")) {
      record.DefaultBeat.Assign(item.substr(2));
    } else if (item.starts_with("o=")) {
      record.DefaultOctave.Assign(item.substr(2));
    }
    if (comma == header.size()) return;
    header.remove_prefix(comma + 1);
  }
}

// Moves the bytes of text from from down to to, dropping its spaces, eight
// at a time where it can: each word loses its spaces without a branch on
// where they are (one or two, after every comma). Gives the end of the bytes
// moved.
std::size_t MoveDroppingSpaces(std::string& text, std::size_t from, std::size_t to) {
  char* const bytes = text.data();
  if constexpr (std::endian::native == std::endian::little) {
    for (; from + 8 <= text.size(); from += 8) {
      std::uint64_t word = EightBytesAt(bytes + from);
      std::uint64_t spaces = MatchingBytes(word, ' ');
      const std::size_t dropped = MatchCount(spaces);
      DropFirstMatch(word, spaces);
      DropFirstMatch(word, spaces);
      while (spaces != 0) DropFirstMatch(word, spaces);
      // All eight bytes are stored: those past the kept ones lie within the
      // word just read, and the next store or the final cut covers them.
      std::memcpy(bytes + to, &word, sizeof word);
      to += 8 - dropped;
    }
  }
  for (; from < text.size(); ++from) {
    bytes[to] = bytes[from];
    to += bytes[from] != ' ' ? 1 : 0;
  }
  return to;
}

// Drops the spaces from the first one on. Spaces far apart (in the name) are
// jumped to, moving the runs between them down; from the first close pair
// on (one after every comma), the rest is dropped in one pass that does not
// branch on them.
void DropSpaces(std::string& text, std::size_t first) {
  constexpr std::size_t kCloseRun = 16;
  char* const bytes = text.data();
  std::size_t to = first;
  std::size_t from = first + 1;
  while (true) {
    const std::size_t next = std::min(text.find(' ', from), text.size());
    std::copy(bytes + from, bytes + next, bytes + to);
    to += next - from;
    if (next == text.size()) break;
    const bool close = next - from < kCloseRun;
    from = next + 1;
    if (close) {
      to = MoveDroppingSpaces(text, from, to);
      break;
    }
  }
  text.resize(to);
}

// Drops every space; whether there was one. A text too long for each
// position to fit in 16 bits goes through ReplaceAll, which fails where one
// does not.
bool RemoveSpaces(std::string& text) {
  const std::size_t first = FindByte(' ', text, 0);
  if (first == text.size()) return false;
  if (text.size() >= kLastPosition) {
    ReplaceAll(text, " ", "");
  } else {
    DropSpaces(text, first);
  }
  return true;
}

// Gives whether the text may still hold a blank: dropping no-break spaces
// can join the halves of another; a text with none to drop holds none.
bool RemoveBlanks(std::string& text) {
  bool dropped = RemoveSpaces(text);
  if (text.find(kNoBreakSpace) != text.npos) {
    ReplaceAll(text, std::string(kNoBreakSpace), "");
    dropped = true;
  }
  return dropped && HasBlank(text);
}

// The name and the notes: the first and the last pieces of the text split at
// ":". Most texts have two colons and no piece empty before the notes: those
// are cut directly, the others walked the splitter's way.
struct NameAndNotes {
  std::string_view name;
  std::string_view notes;
};

NameAndNotes SplitAtColons(std::string_view text) {
  const std::size_t first = FindByte(':', text, 0);
  const std::size_t second = first < text.size() ? FindByte(':', text, first + 1) : text.size();
  if (first > 0 && second < text.size() && second > first + 1 &&
      text.find(':', second + 1) == text.npos) {
    CheckPosition(text.substr(0, first));
    CheckPosition(text.substr(first + 1, second - first - 1));
    return {text.substr(0, first), text.substr(second + 1)};
  }
  NameAndNotes pieces;
  ForEachPiece(':', text, [&pieces](std::size_t slot, std::string_view piece) {
    if (slot == 0) pieces.name = piece;
    pieces.notes = piece;
  });
  return pieces;
}

// Room for every slot ForEachPiece may fill in text; throws the ParseFailure
// it would before any note is touched.
void MakeRoomForPieces(std::vector<NoteRecord>& notes, std::string_view text) {
  const std::size_t most = MostPieces(',', text);
  if (notes.size() < most) notes.resize(most);
}

ParseCode ReadNotes(MelodyRecord& record) {
  const auto [name, last] = SplitAtColons(record.Rtttl);
  if (name.empty()) {
    record.Notes.assign(1, NoteRecord{});
    return kCodeEmptyName;
  }
  // A failed split leaves the notes as they were: a text long enough to fail
  // is walked once before any note is read.
  const bool mayFail = last.size() >= kLastPosition || last.size() + 1 >= kMaxPieces;
  if (mayFail) MakeRoomForPieces(record.Notes, last);
  ParseCode failed = 0;
  const NoteDefaults defaults = DefaultsOf(record);
  std::optional<std::size_t> count = ReadPlainNotes(defaults, last, record.Notes, failed);
  if (!count) {
    failed = 0;
    MakeRoomForPieces(record.Notes, last);
    count = ForEachPiece(',', last, [&](std::size_t slot, std::string_view piece) {
      NoteRecord& note = record.Notes[slot];
      ReadNote(defaults, piece, note);
      if (note.Note.empty()) failed = std::max(failed, static_cast<ParseCode>(slot + 1));
    });
  }
  record.Notes.resize(*count);
  return failed;
}

}  // namespace

void ParseHeader(MelodyRecord& record) {
  const std::string_view text = record.Rtttl;
  std::size_t first = FindByte(':', text, 0);
  if (first == text.size()) throw ParseFailure("falta ':'");
  CheckPosition(text.substr(0, first));
  record.Name.assign(text.substr(0, first));
  const std::string_view rest = text.substr(first + 1);
  std::size_t second = FindByte(':', rest, 0);
  if (second == rest.size()) throw ParseFailure("falta el segundo ':'");
  CheckPosition(rest.substr(0, second));
  ReadHeaderItems(record, rest.substr(0, second));
}

NoteRecord ParseNote(const MelodyRecord& record, std::string_view noteText) {
  NoteRecord note;
  ReadNote(DefaultsOf(record), noteText, note);
  return note;
}

ParseCode ParseRtttl(MelodyRecord& record) {
  ParsedRtttl& parsed = record.Parsed;
  const bool again = parsed.held && parsed.text == record.Rtttl;
  if (again && parsed.readAsItStands) return parsed.code;  // nothing left to redo
  parsed.held = false;
  const std::size_t sizeRead = record.Rtttl.size();
  try {
    ParseHeader(record);
    // A text held from the last parse has no final comma and no blank.
    bool blankLeft = false;
    if (!again) {
      if (!record.Rtttl.empty() && record.Rtttl.back() == ',') record.Rtttl.pop_back();
      blankLeft = RemoveBlanks(record.Rtttl);
    }
    // The notes of a text read before are read again only when the header
    // has just given them other defaults.
    const bool sameNotes = again && record.DefaultDuration.Text() == parsed.duration &&
                           record.DefaultOctave.Text() == parsed.octave;
    const ParseCode code = sameNotes ? parsed.code : ReadNotes(record);
    // A text the rewrite leaves as it is comes back unchanged to the next parse.
    if (!blankLeft && !record.Rtttl.ends_with(',')) {
      if (!again) parsed.text = record.Rtttl;
      parsed.duration = record.DefaultDuration.Text();
      parsed.octave = record.DefaultOctave.Text();
      parsed.code = code;
      // The rewrite only drops characters: a text of the same size is the
      // one the header was read from.
      parsed.readAsItStands = again || record.Rtttl.size() == sizeRead;
      parsed.held = true;
    }
    return code;
  } catch (const std::exception&) {
    return kCodeFailure;
  }
}

}  // namespace tv
