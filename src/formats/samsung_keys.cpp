#include "formats/samsung_keys.h"

#include <array>

#include "formats/note_error_lines.h"
#include "formats/note_helpers.h"

namespace tv {
namespace {

constexpr std::size_t kSamsungMaxNotes = 100;
constexpr int kSamsungOctaves = 3;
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
  std::string pauseKey;
  std::string sharpKey;
  std::string messagePrefix;
  std::string tooManyNotes;
  std::string outOfRangeEnd;
  std::string arrowsLine;
};

const SamsungType kType1{
    {2, 1, 0, 4, 3, 3},
    {2, 1, 0, 4, 3, 3},
    PressTable{1, 0, 4, 3, 3, 3},
    '*',
    '*',
    "0",
    "#",
    "",
    "La melodía supera el máximo de notas permitidas (100).",
    " está fuera del rango de octavas.",
    "",
};

const SamsungType kType2{
    {4, 3, 0, 1, 2, 2},
    {4, 4, 1, 2, 3, 3},
    std::nullopt,
    '<',
    '>',
    "",
    "^",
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
  std::string keyDigit;
};

void CarryPresses(const PressTable& table, std::optional<int> index, long& presses) {
  if (index) presses = table[static_cast<std::size_t>(*index)];
}

void AppendOctaveKeys(std::string& out, long melodyOctave, int baseOctave) {
  switch (OctaveInWindow(melodyOctave, baseOctave, kSamsungOctaves)) {
    case 1: out += "88"; break;
    case 2: break;
    default: out += '8';
  }
}

// The pause key and its duration presses, as one group.
void AppendPauseGroup(std::string& out, const SamsungType& type, long presses) {
  out += type.pauseKey;
  AppendRepeatedKey(out, type.pauseDurationKey, presses);
  out += ' ';
}

void AppendSamsungGroups(std::string& out, const SamsungType& type, const NoteRecord& note,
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
  CarryPresses(type.notePresses, index, carried.note);
  CarryPresses(type.pausePresses, index, carried.pause);

  if (IsPause(note)) {
    AppendPauseGroup(out, type, carried.pause);
    return;
  }

  if (std::optional<char> digit = NoteKeyDigit(note.Note.Text())) carried.keyDigit = *digit;
  out += carried.keyDigit;
  if (IsSharp(note)) out += type.sharpKey;
  AppendOctaveKeys(out, melodyOctave, baseOctave);
  AppendRepeatedKey(out, type.durationKey, carried.note);
  out += ' ';
  if (type.dotPresses && note.Dotted) {
    CarryPresses(*type.dotPresses, index, carried.dot);
    AppendPauseGroup(out, type, carried.dot);
  }
}

std::string ConvertSamsungKeys(const SamsungType& type, MelodyRecord& melody,
                               std::string& messages, int baseOctave, Dialogs& dialogs) {
  if (!ParsedForConversion(melody, dialogs)) return "";
  if (baseOctave == kUnsetBaseOctave) baseOctave = kDefaultBaseOctave;
  return ConvertUnlessNotANumber(messages, dialogs, [&] {
    if (!type.arrowsLine.empty()) messages += type.arrowsLine + "\r\n";
    if (melody.Notes.size() > kSamsungMaxNotes) messages += type.tooManyNotes + "\r\n";
    CarriedPresses carried;
    std::string result;
    result.reserve(melody.Notes.size() * 8);
    for (std::size_t i = 0; i < melody.Notes.size(); ++i) {
      AppendSamsungGroups(result, type, melody.Notes[i], i + 1, baseOctave, carried, messages);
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
