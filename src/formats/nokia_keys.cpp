#include "formats/nokia_keys.h"

#include "formats/note_helpers.h"

namespace tv {
namespace {

constexpr std::size_t kKeysMaxNotes = 50;
constexpr int kPhoneOctaves = 3;
constexpr long kLowestOctave = 4;
constexpr long kHighestOctave = 7;

// What the phone's composer has set, and what the melody last asked for.
struct ComposerState {
  int level = 3;          // a quarter note
  int octave = 1;
  int lastLevel = 0;      // the level of the previous note or pause
  std::string keyDigit;   // the key of the previous note
};

// "8" shortens by one level, "9" lengthens by one.
std::string LevelKeys(int level, int remembered) {
  return level > remembered ? RepeatedKey('8', level - remembered)
                            : RepeatedKey('9', remembered - level);
}

// "*" steps the octave 1, 2, 3 and back to 1.
std::string OctaveKeys(int octave, int remembered) {
  return octave > remembered ? RepeatedKey('*', octave - remembered)
                             : RepeatedKey('*', kPhoneOctaves - remembered + octave);
}

std::string KeyGroup(const NoteRecord& note, std::size_t position, int baseOctave,
                     ComposerState& state, std::string& messages) {
  const long melodyOctave = note.Octave.Int();
  if (melodyOctave > kHighestOctave || melodyOctave < kLowestOctave) {
    messages += "Error > La nota # " + std::to_string(position) + " está fuera del rango de octavas\r\n";
  }
  const int octave = OctaveInWindow(melodyOctave, baseOctave, kPhoneOctaves);
  if (std::optional<int> index = StandardDurationIndex(note.Duration)) {
    state.lastLevel = *index + 1;
  } else {
    messages += "La nota # " + std::to_string(position) + " no tiene una duración válida\r\n";
  }
  const int level = state.lastLevel;

  if (IsPause(note)) return "0" + LevelKeys(level, state.level) + " ";

  if (std::optional<char> digit = NoteKeyDigit(note.Note)) state.keyDigit = *digit;
  std::string group = note.Dotted ? "(" + state.keyDigit + ")" : state.keyDigit;
  if (level != state.level) {
    group += LevelKeys(level, state.level);
    state.level = level;
  }
  if (IsSharp(note)) group += "#";
  if (octave != state.octave) {
    group += OctaveKeys(octave, state.octave);
    state.octave = octave;
  }
  return group + " ";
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
    for (std::size_t i = 0; i < melody.Notes.size(); ++i) {
      result += KeyGroup(melody.Notes[i], i + 1, baseOctave, state, messages);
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
