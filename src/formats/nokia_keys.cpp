#include "formats/nokia_keys.h"

#include <cstdlib>

#include "formats/note_error_lines.h"
#include "formats/note_helpers.h"

namespace tv {
namespace {

constexpr std::size_t kKeysMaxNotes = 50;
constexpr int kPhoneOctaves = 3;
constexpr long kLowestOctave = 4;
constexpr long kHighestOctave = 7;

constexpr int kLevels = 6;  // whole notes to 32nds

// What the phone's composer has set, and what the melody last asked for.
struct ComposerState {
  int level = 3;          // a quarter note
  int octave = 1;
  int lastLevel = 0;      // the level of the previous note or pause
  char keyDigit = '\0';   // the key of the previous note; none before the first
};

// A dotted note's "(", digit and ")", its level keys (from no level yet to
// the shortest), sharp, octave steps and blank.
constexpr std::size_t kMostKeysPerNote = 3 + kLevels + 1 + (kPhoneOctaves - 1) + 1;

// "8" shortens by one level, "9" lengthens by one; nothing when it stays.
char* AppendLevelKeys(char* out, int level, int remembered) {
  return PutRepeated(out, level > remembered ? '8' : '9', std::abs(level - remembered));
}

// "*" steps the octave 1, 2, 3 and back to 1; nothing when it stays.
char* AppendOctaveKeys(char* out, int octave, int remembered) {
  return PutRepeated(out, '*', octave >= remembered ? octave - remembered
                                                    : kPhoneOctaves - remembered + octave);
}

char* AppendKeyGroup(char* out, const NoteRecord& note, std::size_t position, int baseOctave,
                     ComposerState& state, std::string& messages) {
  const long melodyOctave = note.Octave.Int();
  if (melodyOctave > kHighestOctave || melodyOctave < kLowestOctave) {
    AppendNoteLine(messages, "Error > ", position, " está fuera del rango de octavas");
  }
  const int octave = OctaveInWindow(melodyOctave, baseOctave, kPhoneOctaves);
  if (std::optional<int> index = StandardDurationIndex(note.Duration)) {
    state.lastLevel = *index + 1;
  } else {
    AppendNoteLine(messages, "", position, " no tiene una duración válida");
  }
  const int level = state.lastLevel;

  if (IsPause(note)) {
    *out++ = '0';
    out = AppendLevelKeys(out, level, state.level);
    *out++ = ' ';
    return out;
  }

  if (std::optional<char> digit = NoteKeyDigit(note.Note.Text())) state.keyDigit = *digit;
  out = PutIf(out, '(', note.Dotted);
  if (state.keyDigit != '\0') *out++ = state.keyDigit;
  out = PutIf(out, ')', note.Dotted);
  out = AppendLevelKeys(out, level, state.level);
  state.level = level;
  out = PutIf(out, '#', IsSharp(note));
  out = AppendOctaveKeys(out, octave, state.octave);
  state.octave = octave;
  *out++ = ' ';
  return out;
}

}  // namespace

std::string ConvertNokiaKeys(MelodyRecord& melody, std::string& messages, int baseOctave,
                             Dialogs& dialogs) {
  if (!ParsedForConversion(melody, dialogs)) return "";
  return ConvertUnlessNotANumber(messages, dialogs, [&] {
    messages +=
        "Al introducir las notas rodeadas entre paréntesis, debes mantener pulsada esta tecla "
        "durante 3 segundos\r\n"
        "Los espacios sólo sirven para facilitar la lectura, no debes introducirlos en tu móvil\r\n";
    if (melody.Notes.size() > kKeysMaxNotes) {
      messages += "ERROR: La melodia excede el máximo de 50 notas\r\n";
    }
    ComposerState state;
    std::string result;
    {
      TextAppender keys(result, melody.Notes.size() * 6);
      for (std::size_t i = 0; i < melody.Notes.size(); ++i) {
        keys.Wrote(AppendKeyGroup(keys.Room(kMostKeysPerNote), melody.Notes[i], i + 1, baseOctave,
                                  state, messages));
      }
    }
    return result;
  });
}

FormatRow NokiaKeysFormat() {
  return {.code = "NKEY", .printedName = "Nokia>Pulsaciones.",
          .captionEnding = " para Nokia para introducir mediante pulsaciones.",
          .instruction = "En el compositor de tu Nokia debes pulsar las teclas que se indican para "
                         "poder introducir la melodía en tu móvil",
          .messagesAfterInstruction = true, .window = OctaveWindowArgs{4, 3}, .tempoIsBeat = true,
          .convert = ShowsText<ConvertNokiaKeys>};
}

}  // namespace tv
