#include "formats/motorola_keys.h"

#include <array>

#include "formats/note_helpers.h"

namespace tv {
namespace {

constexpr int kPhoneOctaves = 3;
constexpr int kUnsetBaseOctave = 0;
constexpr int kDefaultBaseOctave = 5;
// A duration outside the usual ones is pressed as its own number; past this
// it is no duration a keypad could take (a malformed header).
constexpr long kMaxDurationPresses = 1000;

struct LetterKey {
  char key = '\0';
  long presses = 0;
};

// By character, as NoteKeyDigit's table; presses 0 for no letter.
constexpr std::array<LetterKey, 256> kLetterKeys = [] {
  std::array<LetterKey, 256> keys{};
  keys['a'] = {'2', 1};
  keys['b'] = {'2', 2};
  keys['c'] = {'2', 3};
  keys['d'] = {'3', 1};
  keys['e'] = {'3', 2};
  keys['f'] = {'3', 3};
  keys['g'] = {'4', 1};
  keys['p'] = {'4', 2};
  return keys;
}();

std::optional<LetterKey> LetterKeyOf(std::string_view note) {
  const LetterKey letter =
      note.empty() ? LetterKey{} : kLetterKeys[static_cast<unsigned char>(note[0])];
  if (letter.presses == 0) return std::nullopt;
  return letter;
}

long DurationGroup(const NoteValue& duration) {
  static constexpr std::array<long, 6> kGroups = {3, 3, 2, 2, 1, 1};
  if (std::optional<int> index = StandardDurationIndex(duration)) {
    return kGroups[static_cast<std::size_t>(*index)];
  }
  const long own = duration.Int();
  if (own < 0 || own > kMaxDurationPresses) throw NotANumber(std::to_string(own));
  return own;
}

// What the phone has set, and the letter of the previous note.
struct KeypadState {
  int octave = 2;
  long group = 1;
  LetterKey letter;
};

// A note's octave presses, letter presses, sharp and blank, besides its
// duration group.
constexpr std::size_t kMostKeysBesidesGroup = kPhoneOctaves + 3 + 1 + 1;

void AppendKeyGroup(TextAppender& keys, const NoteRecord& note, int baseOctave,
                    KeypadState& state) {
  const int octave = OctaveInWindow(note.Octave.Int(), baseOctave, kPhoneOctaves);
  const long group = DurationGroup(note.Duration);
  if (std::optional<LetterKey> letter = LetterKeyOf(note.Note.Text())) state.letter = *letter;
  char* out = keys.Room(kMostKeysBesidesGroup + static_cast<std::size_t>(group));
  // The octave and duration keys are pressed only when they change.
  out = PutRepeated(out, '1', octave != state.octave ? octave : 0);
  state.octave = octave;
  out = PutRepeated(out, state.letter.key, state.letter.presses);
  out = PutIf(out, '7', IsSharp(note));
  out = PutRepeated(out, '0', group != state.group ? group : 0);
  state.group = group;
  *out++ = ' ';
  keys.Wrote(out);
}

}  // namespace

std::string ConvertMotorolaKeys(MelodyRecord& melody, std::string& messages, int baseOctave,
                                Dialogs& dialogs) {
  if (!ParsedForConversion(melody, dialogs)) return "";
  if (baseOctave == kUnsetBaseOctave) baseOctave = kDefaultBaseOctave;
  return ConvertUnlessNotANumber(messages, dialogs, [&] {
    KeypadState state;
    std::string result;
    {
      TextAppender keys(result, melody.Notes.size() * 8);
      for (const NoteRecord& note : melody.Notes) AppendKeyGroup(keys, note, baseOctave, state);
    }
    messages =
        "Introduce la melodia en tu móvil pulsando las teclas indicadas.\r\n\r\n"
        "No debes introducir los espacios. Tonoverbena los muestra solo para facilitar la "
        "lectura\r\n\r\n";
    return result;
  });
}

FormatRow MotorolaKeysFormat() {
  return {.code = "MOTK", .printedName = "Motorola>Pulsaciones Tipo 1",
          .captionEnding = " para Motorola en formato pulsaciones",
          .instruction = "Introduce esta melodia en tu movil pulsando las teclas que se indican. ",
          .messagesAfterInstruction = true, .window = OctaveWindowArgs{5, 3}, .tempoIsBeat = true,
          .convert = ShowsText<ConvertMotorolaKeys>};
}

}  // namespace tv
