/*
 * Parses a ringtone text into a name, defaults and a list of notes. ParseRtttl runs ParseHeader
 * first, because ParseNote falls back on the defaults it stores for notes without their own
 * duration or octave. It then tidies the text, splits off the last section and reads its pieces
 * one by one. Exceptions end inside ParseRtttl and ParseNote and come out as a code or an empty
 * note.
 */
#include "core/rtttl_parser.h"

#include "core/letter_case.h"
#include "core/text_split.h"

namespace tv {
namespace {

bool IsNoteDigit(char c) { return c >= '1' && c <= '8'; }

bool Contains(const std::string& text, char c) { return text.find(c) != std::string::npos; }

// A "#" or "." that leads the last three characters is dropped (twice), so
// that 4.c6 reads as 4c6; texts too short for that are unreadable.
void NormaliseNoteText(std::string& text) {
  for (int pass = 0; pass < 2; ++pass) {
    std::string tail = text.size() < 3 ? text : text.substr(text.size() - 3);
    if (tail.empty()) continue;
    bool leadsWithMark = tail[0] == '#' || tail[0] == '.';
    bool hasPause = Contains(text, 'p') || Contains(text, 'P');
    std::string firstTwo = tail.substr(0, 2);
    // With both marks side by side, as in "c#.6", the text stays as it is; ParseNote finds the
    // marks anywhere in it.
    if (!leadsWithMark || hasPause || firstTwo == "#." || firstTwo == ".#") continue;
    if (text.size() < 3) throw ParseFailure("nota demasiado corta");
    text = text.substr(0, text.size() - 3) + text.substr(text.size() - 2);
  }
}

// Unknown items are ignored, and the last of a repeated item wins.
void ReadHeaderItems(MelodyRecord& record, std::string header) {
  while (true) {
    std::size_t comma = header.find(',');
    std::string item = comma == std::string::npos ? header : header.substr(0, comma);
    if (item.rfind("d=", 0) == 0) {
      record.DefaultDuration = item.substr(2);
    } else if (item.rfind("b=", 0) == 0) {
      record.DefaultBeat = item.substr(2);
    } else if (item.rfind("o=", 0) == 0) {
      record.DefaultOctave = item.substr(2);
    }
    if (comma == std::string::npos) return;
    header.erase(0, comma + 1);
  }
}

}  // namespace

void ParseHeader(MelodyRecord& record) {
  // FindPosition is 1-based with 0 for no match, so first - 1 is the length of the name and first
  // the offset behind the colon.
  int first = FindPosition(record.Rtttl, ":");
  if (first == 0) throw ParseFailure("falta ':'");
  record.Name = record.Rtttl.substr(0, static_cast<std::size_t>(first - 1));
  std::string rest = record.Rtttl.substr(static_cast<std::size_t>(first));
  int second = FindPosition(rest, ":");
  if (second == 0) throw ParseFailure("falta el segundo ':'");
  ReadHeaderItems(record, rest.substr(0, static_cast<std::size_t>(second - 1)));
}

NoteRecord ParseNote(const MelodyRecord& record, const std::string& noteText) {
  NoteRecord note;
  std::string text = noteText;
  try {
    NormaliseNoteText(text);
  } catch (const ParseFailure&) {
    return note;
  }
  std::size_t letter = 0;
  // Two leading digits form one duration: "16c" gives "16" and the letter at index 2.
  if (text.size() >= 2 && IsNoteDigit(text[0]) && IsNoteDigit(text[1])) {
    note.Duration = text.substr(0, 2);
    letter = 2;
  } else if (!text.empty() && IsNoteDigit(text[0])) {
    note.Duration = text.substr(0, 1);
    letter = 1;
  } else {
    note.Duration = record.DefaultDuration;
  }
  if (letter < text.size()) note.Note = text.substr(letter, 1);
  // A digit at the end is the octave: "8c6" gives "6", while "8c" takes the default.
  note.Octave = (!text.empty() && IsNoteDigit(text.back())) ? Value(text.substr(text.size() - 1))
                                                            : record.DefaultOctave;
  if (!text.empty() && text.back() == 'p') note.Note = "p";
  // "h" is the German name of this note; SemitoneOf knows it as "b".
  if (note.Note == "h") note.Note = "b";
  if (Contains(text, '#')) note.Note += "#";
  note.Dotted = Contains(text, '.');
  return note;
}

ParseCode ParseRtttl(MelodyRecord& record) {
  try {
    ParseHeader(record);
    // A final comma would leave an empty last piece, which would count as an unreadable note.
    if (!record.Rtttl.empty() && record.Rtttl.back() == ',') record.Rtttl.pop_back();
    // Comes after ParseHeader, so Name keeps its spaces.
    ReplaceAll(record.Rtttl, " ", "");
    std::vector<std::string> sections = SplitText(':', record.Rtttl);
    if (sections[0].empty()) {
      record.Notes.assign(1, NoteRecord{});
      return kCodeEmptyName;
    }
    // Lower case is needed because ParseNote compares with "p" and "h".
    std::vector<std::string> pieces = SplitText(',', LowerLetters(sections.back()));
    record.Notes.assign(pieces.size(), NoteRecord{});
    ParseCode failed = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      record.Notes[i] = ParseNote(record, pieces[i]);
      // Reading goes on after a bad note, so the other notes are still filled in.
      if (record.Notes[i].Note.empty()) failed = static_cast<ParseCode>(i + 1);
    }
    return failed;
  } catch (const std::exception&) {
    return kCodeFailure;
  }
}

}  // namespace tv
