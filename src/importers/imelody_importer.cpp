/*
 * Turns the bytes of an iMelody file into RTTTL, or refuses them with a Spanish reason. ReadFields
 * unfolds the text and picks out four header values, then NoteReader walks the MELODY value from
 * left to right. Its methods share one cursor, one note list and one error text: a reader that
 * succeeds leaves the cursor just after what it consumed, and a false result passes up through
 * ReadAll and ends the import. The notes and the loss counts are then handed to the shared import
 * helpers.
 */
#include <cctype>
#include <optional>
#include <sstream>

#include "core/letter_case.h"
#include "core/text_encoding.h"
#include "core/number_text.h"
#include "importers/imported_melody.h"
#include "importers/importer.h"

namespace tv {
namespace {

// Our iMelody rows write a melody's own octave as the unmarked "*4".
constexpr int kOctaveOfMarkZero = 1;
constexpr int kUnmarkedOctave = 4;
// Higher counts are lowered to this, whereas a melody that passes kMostNotes is refused.
constexpr int kMostRepeats = 50;
constexpr std::size_t kMostNotes = 5000;

struct Fields {
  std::string name;
  std::string beat;
  std::string melody;
  bool begins = false;
};

// The header's fields, long lines unfolded (a line that starts with a blank
// continues the one before).
Fields ReadFields(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    // Removed before unfolding, or a CRLF file would leave a carriage return in the middle of a
    // joined melody.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!lines.empty() && !line.empty() && (line[0] == ' ' || line[0] == '\t')) {
      // Only the first blank goes: "MELODY:c2" followed by " d2" becomes "MELODY:c2d2".
      lines.back() += line.substr(1);
    } else {
      lines.push_back(line);
    }
  }
  Fields fields;
  for (const std::string& line : lines) {
    std::size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    // Keys match in any case, but the value IMELODY must match exactly. When a key occurs twice,
    // the later line wins.
    std::string key = UpperLetters(line.substr(0, colon));
    std::string value = line.substr(colon + 1);
    if (key == "BEGIN" && value == "IMELODY") fields.begins = true;
    if (key == "NAME") fields.name = value;
    if (key == "BEAT") fields.beat = value;
    if (key == "MELODY") fields.melody = value;
  }
  return fields;
}

// text is a view, so the string behind it must outlive the reader. ReadItem and ReadNote look at
// text[at] unchecked: callers make sure that at is inside the text.
struct NoteReader {
  std::string_view text;
  std::size_t at = 0;
  std::vector<ImportedNote> notes;
  CountedLosses counted;
  bool endless = false;
  std::string error;

  // Returns false so that a reader can fail in one return statement; why completes the phrase "su
  // melodía tiene".
  bool Fail(const std::string& why) {
    error = why;
    return false;
  }
  bool Starts(std::string_view word) const { return text.substr(at, word.size()) == word; }

  // vibeon, ledoff, backon, V+, V7 and the like: switches of the phone, no sound.
  bool SkipSwitch() {
    for (std::string_view word : {"vibeon", "vibeoff", "ledon", "ledoff", "backon", "backoff"}) {
      if (Starts(word)) {
        at += word.size();
        return true;
      }
    }
    if (Starts("V")) {
      ++at;
      if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        ++at;
      } else {
        while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) ++at;
      }
      return true;
    }
    return false;
  }

  bool ReadNote() {
    int octave = kUnmarkedOctave;
    if (text[at] == '*') {
      if (at + 1 >= text.size() || !std::isdigit(static_cast<unsigned char>(text[at + 1]))) {
        return Fail("una marca de octava «*» sin número");
      }
      octave = text[at + 1] - '0';
      at += 2;
    }
    int shift = 0;
    if (at < text.size() && (text[at] == '#' || text[at] == '&')) shift = text[at++] == '#' ? 1 : -1;
    if (at >= text.size()) return Fail("una nota sin letra al final");
    static constexpr std::string_view kLetters = "cdefgab";
    static constexpr int kSemitones[] = {0, 2, 4, 5, 7, 9, 11};
    ImportedNote note;
    char letter = text[at++];
    if (letter != 'r') {
      std::size_t place = kLetters.find(letter);
      if (place == std::string_view::npos) return Fail(std::string("un símbolo que no se entiende: «") + letter + "»");
      // Counting in semitones lets an accidental cross the octave: "*4&c" gives 60 - 1 = 59, which
      // is semitone 11 of octave 4, while a plain "*4c" is semitone 0 of octave 5.
      int pitch = (octave + kOctaveOfMarkZero) * 12 + kSemitones[place] + shift;
      note.semitone = (pitch % 12 + 12) % 12;
      note.octave = (pitch - note.semitone) / 12;
    }
    if (at >= text.size() || text[at] < '0' || text[at] > '5') {
      return Fail(std::string("una nota sin duración (de 0 a 5) tras «") + letter + "»");
    }
    // The digit is a power of two: 0 gives 1 (whole), 2 gives 4 (quarter), 5 gives 32.
    note.duration = 1 << (text[at++] - '0');
    if (at < text.size() && (text[at] == '.' || text[at] == ':' || text[at] == ';')) {
      char mark = text[at++];
      note.dotted = mark != ';';
      // A double dot is kept as a single one and counted as a loss.
      if (mark == ':') ++counted.doubleDotted;
      if (mark == ';') {
        ++counted.triplets;
        MakeTriplet(note);
      }
    }
    if (notes.size() >= kMostNotes) return Fail("demasiadas notas");
    notes.push_back(note);
    return true;
  }

  // "(" notes "@" count ")": the notes played count times, 0 meaning forever.
  bool ReadRepeat() {
    ++at;
    std::size_t first = notes.size();
    while (at < text.size() && text[at] != '@') {
      if (!ReadItem(false)) return false;
    }
    if (at >= text.size()) return Fail("una repetición sin «@»");
    ++at;
    int count = 0;
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) {
      // Capping at every digit keeps a long number from overflowing: "120" goes 1, 12, 50.
      count = std::min(count * 10 + (text[at++] - '0'), kMostRepeats);
    }
    while (at < text.size() && text[at] != ')') {
      if (!SkipSwitch()) return Fail("una repetición sin «)»");
    }
    if (at >= text.size()) return Fail("una repetición sin «)»");
    ++at;
    if (count == 0) endless = true;
    // A copy, because inserting a vector's own range into itself is not allowed. Counts 0 and 1
    // both leave the notes as already read, once.
    std::vector<ImportedNote> once(notes.begin() + static_cast<long>(first), notes.end());
    for (int i = 1; i < count; ++i) {
      if (notes.size() + once.size() > kMostNotes) return Fail("demasiadas notas");
      notes.insert(notes.end(), once.begin(), once.end());
    }
    return true;
  }

  bool ReadItem(bool repeatAllowed) {
    char c = text[at];
    if (c == ' ' || c == '\t') {
      ++at;
      return true;
    }
    if (c == '(') {
      return repeatAllowed ? ReadRepeat() : Fail("una repetición dentro de otra");
    }
    // Tried before the notes, since "backon" starts with the note letter b.
    if (SkipSwitch()) return true;
    return ReadNote();
  }

  bool ReadAll() {
    while (at < text.size()) {
      if (!ReadItem(true)) return false;
    }
    return true;
  }
};

}  // namespace

ImportReading ReadIMelodyFile(const std::string& bytes, const std::string& fileStem,
                              const ImportOptions&) {
  Fields fields = ReadFields(ToUtf8(bytes));
  if (!fields.begins) return ImportReading::Refused("no empieza por BEGIN:IMELODY");
  if (fields.melody.empty()) return ImportReading::Refused("no tiene línea MELODY");
  ImportedMelody melody;
  melody.name = CleanMelodyName(fields.name, fileStem);
  melody.beat = 120;  // iMelody's own default
  // A missing or empty BEAT keeps the default; one that is present but unusable refuses the file.
  if (!fields.beat.empty()) {
    std::optional<long> beat = ParseWholeNumber(fields.beat);
    if (!beat || *beat < 25 || *beat > 900) {
      return ImportReading::Refused("su tempo (BEAT) no es un número de 25 a 900");
    }
    melody.beat = *beat;
  }
  NoteReader reader;
  reader.text = fields.melody;
  if (!reader.ReadAll()) return ImportReading::Refused("su melodía tiene " + reader.error);
  if (reader.notes.empty()) return ImportReading::Refused("su melodía no tiene notas");
  melody.notes = std::move(reader.notes);
  FinishImport(melody, reader.counted);
  if (reader.endless) {
    melody.losses.push_back("Una repetición sin fin se ha escrito una sola vez.");
  }
  return {ToRtttl(melody), melody.losses, ""};
}

}  // namespace tv
