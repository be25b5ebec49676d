/*
 * Turns a parsed melody into the key presses for two kinds of Samsung composer. One routine,
 * ConvertSamsungKeys, serves both: the public functions only hand it kType1 or kType2, which hold
 * the keys, press counts and message texts in which the two differ. It walks the notes in order,
 * and AppendSamsungGroups writes the keys of each through a raw pointer into room reserved for the
 * longest group. CarriedPresses lives for one conversion and passes the last usable counts and key
 * on to later notes.
 */
#include "formats/samsung_keys.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "formats/note_error_lines.h"
#include "formats/note_helpers.h"

namespace tv {
namespace {

constexpr std::size_t kSamsungMaxNotes = 100;
constexpr int kSamsungOctaves = 3;
// 0 stands for no base octave; ConvertSamsungKeys replaces it with 4 before any note is placed in
// the window.
constexpr int kUnsetBaseOctave = 0;
constexpr int kDefaultBaseOctave = 4;

// Presses of a duration key for the durations 1, 2, 4, 8, 16 and 32.
using PressTable = std::array<long, 6>;

// What differs between the two composers.
struct SamsungType {
  PressTable notePresses;
  PressTable pausePresses;
  std::optional<PressTable> dotPresses;  // the pause that stands for a dot
  char durationKey;
  char pauseDurationKey;
  char pauseKey;  // '\0': the duration keys alone stand for a pause
  char sharpKey;
  std::string_view messagePrefix;
  std::string_view tooManyNotes;
  std::string_view outOfRangeEnd;
  std::string_view arrowsLine;
};

// Each dot count equals the pause count of the next shorter duration, so a dot becomes a pause of
// half the note's length: a dotted quarter takes dotPresses[2] = 4, the same as an eighth pause.
// The last entry has no shorter duration to follow and repeats 3.
constexpr SamsungType kType1{
    {2, 1, 0, 4, 3, 3},
    {2, 1, 0, 4, 3, 3},
    PressTable{1, 0, 4, 3, 3, 3},
    '*',
    '*',
    '0',
    '#',
    "",
    "La melodía supera el máximo de notas permitidas (100).",
    " está fuera del rango de octavas.",
    "",
};

// With no pause key, a pause is nothing but its duration presses, so every pausePresses entry has
// to be at least 1; a quarter pause is a single >.
constexpr SamsungType kType2{
    {4, 3, 0, 1, 2, 2},
    {4, 4, 1, 2, 3, 3},
    std::nullopt,
    '<',
    '>',
    '\0',
    '^',
    "Error > ",
    "Error > La melodía supera el máximo de notas permitidas (100).",
    " está fuera del rango de octavas",
    "Las flechas del teclado de tu móvil se representan con los signos <,>,^",
};

// Counts and key carried from one item to the next, for durations outside
// the tables and letters outside the keypad.
struct CarriedPresses {
  long note = 0;
  long pause = 0;
  long dot = 0;
  char keyDigit = '\0';  // none before the first note on the keypad
};

void AppendLine(std::string& messages, std::string_view line) {
  messages += line;
  messages += "\r\n";
}

// A duration outside the table leaves presses as they were, so the item reuses the last valid
// count, or 0 when none came before.
void CarryPresses(const PressTable& table, std::optional<int> index, long& presses) {
  if (index) presses = table[static_cast<std::size_t>(*index)];
}

// Feeds kMostKeysPerNote. The check below stops a larger table entry from compiling, since a note
// could then outgrow the room asked for.
constexpr long kMostPresses = 4;
static_assert(std::ranges::max(kType1.notePresses) <= kMostPresses &&
              std::ranges::max(kType1.pausePresses) <= kMostPresses &&
              std::ranges::max(*kType1.dotPresses) <= kMostPresses &&
              std::ranges::max(kType2.notePresses) <= kMostPresses &&
              std::ranges::max(kType2.pausePresses) <= kMostPresses);

// A note's digit, sharp, two octave keys, presses and blank, then the pause
// group of its dot: pause key, presses and blank.
constexpr std::size_t kMostKeysPerNote = 1 + 1 + 2 + kMostPresses + 1 + (1 + kMostPresses + 1);

// "8" twice for the window's lowest octave, none for its middle one, once
// for its highest.
char* AppendOctaveKeys(char* out, long melodyOctave, int baseOctave) {
  // Indexed by place - 1: with base octave 4, octave 4 gives 88, octave 5 nothing and octave 6 a
  // single 8.
  static constexpr std::array<long, kSamsungOctaves> kPresses = {2, 0, 1};
  const int place = OctaveInWindow(melodyOctave, baseOctave, kSamsungOctaves);
  return PutRepeated(out, '8', kPresses[static_cast<std::size_t>(place - 1)]);
}

// The pause key and its duration presses, as one group.
char* AppendPauseGroup(char* out, const SamsungType& type, long presses) {
  if (type.pauseKey != '\0') *out++ = type.pauseKey;
  out = PutRepeated(out, type.pauseDurationKey, presses);
  *out++ = ' ';
  return out;
}

// Example for type 1 with base octave 4: a dotted quarter a# in octave 5 gives 6# and a blank,
// then 0**** and a blank for the dot.
char* AppendSamsungGroups(char* out, const SamsungType& type, const NoteRecord& note,
                          std::size_t position, int baseOctave, CarriedPresses& carried,
                          std::string& messages) {
  const long melodyOctave = note.Octave.Int();
  if (melodyOctave < baseOctave || melodyOctave > baseOctave + 3L) {
    AppendNoteLine(messages, type.messagePrefix, position, type.outOfRangeEnd);
  }
  const std::optional<int> index = StandardDurationIndex(note.Duration);
  if (!index) {
    AppendNoteLine(messages, type.messagePrefix, position, " no tiene una duración válida");
  }
  // Both counts are updated for notes and pauses alike, so a later item with an unusable duration
  // finds a count from its own table.
  CarryPresses(type.notePresses, index, carried.note);
  CarryPresses(type.pausePresses, index, carried.pause);

  if (IsPause(note)) return AppendPauseGroup(out, type, carried.pause);

  // A letter off the keypad repeats the previous note's digit; before any digit is known, none is
  // written.
  if (std::optional<char> digit = NoteKeyDigit(note.Note.Text())) carried.keyDigit = *digit;
  if (carried.keyDigit != '\0') *out++ = carried.keyDigit;
  out = PutIf(out, type.sharpKey, IsSharp(note));
  out = AppendOctaveKeys(out, melodyOctave, baseOctave);
  out = PutRepeated(out, type.durationKey, carried.note);
  *out++ = ' ';
  if (type.dotPresses && note.Dotted) {
    CarryPresses(*type.dotPresses, index, carried.dot);
    out = AppendPauseGroup(out, type, carried.dot);
  }
  return out;
}

std::string ConvertSamsungKeys(const SamsungType& type, MelodyRecord& melody,
                               std::string& messages, int baseOctave, Dialogs& dialogs) {
  if (!ParsedForConversion(melody, dialogs)) return "";
  if (baseOctave == kUnsetBaseOctave) baseOctave = kDefaultBaseOctave;
  return ConvertUnlessNotANumber(messages, dialogs, [&] {
    if (!type.arrowsLine.empty()) AppendLine(messages, type.arrowsLine);
    // Too many notes only adds a warning; all of them are still written.
    if (melody.Notes.size() > kSamsungMaxNotes) AppendLine(messages, type.tooManyNotes);
    CarriedPresses carried;
    std::string result;
    {
      // The inner block ends the appender before the return, as its destructor cuts result to what
      // was written. 8 per note is a first guess that Room extends when needed.
      TextAppender keys(result, melody.Notes.size() * 8);
      for (std::size_t i = 0; i < melody.Notes.size(); ++i) {
        keys.Wrote(AppendSamsungGroups(keys.Room(kMostKeysPerNote), type, melody.Notes[i], i + 1,
                                       baseOctave, carried, messages));
      }
    }
    return result;
  });
}

}  // namespace

std::string ConvertSamsungKeys1(MelodyRecord& melody, std::string& messages, int baseOctave,
                                Dialogs& dialogs) {
  return ConvertSamsungKeys(kType1, melody, messages, baseOctave, dialogs);
}

std::string ConvertSamsungKeys2(MelodyRecord& melody, std::string& messages, int baseOctave,
                                Dialogs& dialogs) {
  return ConvertSamsungKeys(kType2, melody, messages, baseOctave, dialogs);
}

FormatRow SamsungKeys1Format() {
  return {.code = "SAM1", .printedName = "Samsung>Pulsaciones tipo 1.",
          .captionEnding = " para Samsung en formato de pulsaciones 1.",
          .instruction = "Para introducir la melodia, ves al compositor de tu Samsung y pulsa las "
                         "teclas indicadas",
          .messagesAfterInstruction = true, .window = OctaveWindowArgs{0, 3, true},
          .tempoIsBeat = true, .convert = ShowsText<ConvertSamsungKeys1>};
}

FormatRow SamsungKeys2Format() {
  return {.code = "SAM2", .printedName = "Samsung>Pulsaciones tipo 2.",
          .captionEnding = " para Samsung para introducir mediante pulsaciones 2.",
          .instruction = "Para introducir esta melodía en el compositor de tu Samsung, teclea las "
                         "teclas indicadas.",
          .messagesAfterInstruction = true, .window = OctaveWindowArgs{0, 3, true},
          .tempoIsBeat = true, .convert = ShowsText<ConvertSamsungKeys2>};
}

}  // namespace tv
