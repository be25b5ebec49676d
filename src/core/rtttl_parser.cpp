#include "core/rtttl_parser.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "core/letter_case.h"
#include "core/short_text.h"
#include "core/text_encoding.h"
#include "core/text_split.h"

namespace tv {
namespace {

// The blanks the melody text loses: the space, and the no-break space that
// text copied from a web page carries where its author typed one.
constexpr std::array<std::string_view, 2> kBlanks = {" ", "\xC2\xA0"};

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

// Bytes of the character at the front of a non-empty text.
std::size_t FirstCharacterLength(std::string_view text) {
  return static_cast<unsigned char>(text[0]) < 0x80 ? 1 : DecodeUtf8Char(text).length;
}

// Where the last characters of a text start, at most three, in order.
struct TextTail {
  std::array<std::size_t, 3> starts{};
  std::size_t count = 0;
};

TextTail LastThreeCharacters(std::string_view text) {
  TextTail tail;
  for (std::size_t at = 0; at < text.size(); at += FirstCharacterLength(text.substr(at))) {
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
  const std::size_t tail = std::min<std::size_t>(3, text.size());
  for (std::size_t i = text.size() - tail; i < text.size(); ++i) {
    if (static_cast<unsigned char>(text[i]) >= 0x80) return false;
  }
  return tail == 0 || !IsMark(text[text.size() - tail]);
}

// A "#" or "." that leads the last three characters is dropped (twice), so
// that 4.c6 reads as 4c6; nothing for texts too short for that. A dropped
// mark leaves the text in copy.
std::optional<std::string_view> NormalisedNoteText(std::string_view text, std::string& copy) {
  if (LeadsWithoutMark(text)) return text;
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

void ReadNote(const MelodyRecord& record, std::string_view noteText, NoteRecord& note) {
  std::string copy;
  std::optional<std::string_view> normalised = NormalisedNoteText(noteText, copy);
  if (!normalised) {
    note = NoteRecord{};
    return;
  }
  const std::string_view text = *normalised;
  std::size_t letter = 0;
  if (text.size() >= 2 && IsNoteDigit(text[0]) && IsNoteDigit(text[1])) {
    letter = 2;
  } else if (!text.empty() && IsNoteDigit(text[0])) {
    letter = 1;
  }
  if (letter > 0) {
    note.Duration.Assign(text.substr(0, letter));
  } else {
    note.Duration = record.DefaultDuration;
  }
  if (!text.empty() && IsNoteDigit(text.back())) {
    note.Octave.Assign(text.substr(text.size() - 1));
  } else {
    note.Octave = record.DefaultOctave;
  }
  std::string_view name;
  char ascii = 0;  // a one-byte name, lowered
  if (!text.empty() && LowerLetter(text.back()) == 'p') {
    name = "p";
  } else if (letter < text.size()) {
    name = text.substr(letter, FirstCharacterLength(text.substr(letter)));
    if (name.size() == 1) {
      ascii = LowerLetter(name[0]);
      name = std::string_view(ascii == 'h' ? "b" : &ascii, 1);
    }
  }
  AssignShortText(note.Note, name);
  const NoteMarks marks = MarksIn(text);
  if (marks.sharp) note.Note += '#';
  note.Dotted = marks.dot;
}

void ReadHeaderItems(MelodyRecord& record, std::string_view header) {
  while (true) {
    std::size_t comma = header.find(',');
    std::string_view item = header.substr(0, comma);
    if (item.starts_with("d=")) {
      record.DefaultDuration = NumberText(item.substr(2));
    } else if (item.starts_with("b=")) {
      record.DefaultBeat = NumberText(item.substr(2));
    } else if (item.starts_with("o=")) {
      record.DefaultOctave = NumberText(item.substr(2));
    }
    if (comma == header.npos) return;
    header.remove_prefix(comma + 1);
  }
}

// Gives whether the text may still hold a blank: dropping no-break spaces
// can join the halves of another; a text with none to drop holds none.
bool RemoveBlanks(std::string& text) {
  bool dropped = false;
  for (std::string_view blank : kBlanks) {
    if (text.find(blank) == text.npos) continue;
    ReplaceAll(text, std::string(blank), "");
    dropped = true;
  }
  return dropped && HasBlank(text);
}

ParseCode ReadNotes(MelodyRecord& record) {
  std::string_view first, last;
  ForEachPiece(':', record.Rtttl, [&](std::size_t slot, std::string_view piece) {
    if (slot == 0) first = piece;
    last = piece;
  });
  if (first.empty()) {
    record.Notes.assign(1, NoteRecord{});
    return kCodeEmptyName;
  }
  // A failed split leaves the notes as they were.
  const std::size_t most = MostPieces(',', last);
  if (record.Notes.size() < most) record.Notes.resize(most);
  ParseCode failed = 0;
  std::size_t count = ForEachPiece(',', last, [&](std::size_t slot, std::string_view piece) {
    NoteRecord& note = record.Notes[slot];
    ReadNote(record, piece, note);
    if (note.Note.empty()) failed = std::max(failed, static_cast<ParseCode>(slot + 1));
  });
  record.Notes.resize(count);
  return failed;
}

}  // namespace

void ParseHeader(MelodyRecord& record) {
  const std::string_view text = record.Rtttl;
  std::size_t first = text.find(':');
  if (first == text.npos) throw ParseFailure("falta ':'");
  CheckPosition(text.substr(0, first));
  record.Name.assign(text.substr(0, first));
  const std::string_view rest = text.substr(first + 1);
  std::size_t second = rest.find(':');
  if (second == rest.npos) throw ParseFailure("falta el segundo ':'");
  CheckPosition(rest.substr(0, second));
  ReadHeaderItems(record, rest.substr(0, second));
}

NoteRecord ParseNote(const MelodyRecord& record, std::string_view noteText) {
  NoteRecord note;
  ReadNote(record, noteText, note);
  return note;
}

ParseCode ParseRtttl(MelodyRecord& record) {
  ParsedRtttl& parsed = record.Parsed;
  const bool again = parsed.held && parsed.text == record.Rtttl;
  parsed.held = false;
  try {
    ParseHeader(record);
    if (!record.Rtttl.empty() && record.Rtttl.back() == ',') record.Rtttl.pop_back();
    const bool blankLeft = RemoveBlanks(record.Rtttl);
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
      parsed.held = true;
    }
    return code;
  } catch (const std::exception&) {
    return kCodeFailure;
  }
}

}  // namespace tv
