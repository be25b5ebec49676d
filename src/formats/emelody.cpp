#include "formats/emelody.h"

#include "core/letter_case.h"
#include "core/text_encoding.h"
#include "formats/ericsson_instruction.h"
#include "formats/note_error_lines.h"
#include "formats/note_helpers.h"

namespace tv {
namespace {

// Whole, half and quarter notes (indexes 0 to 2) are long; the rest short.
constexpr int kLastLongIndex = 2;

std::string Letter(const NoteRecord& entry, bool isLong) {
  std::string letter(LeadingCharacters(entry.Note, 1));
  return isLong ? UpperLetters(std::move(letter)) : LowerLetters(std::move(letter));
}

std::string MelodyLine(const MelodyRecord& melody, int baseOctave, std::string& messages) {
  std::string line = "MELODY:";
  bool isLong = false;
  for (std::size_t i = 0; i < melody.Notes.size(); ++i) {
    const NoteRecord& entry = melody.Notes[i];
    const std::size_t k = i + 1;
    if (std::optional<int> index = StandardDurationIndex(entry.Duration)) {
      isLong = *index <= kLastLongIndex;
    } else {
      messages += NoteErrorLine(k, " no tiene una duración válida");
    }
    const long octave = entry.Octave.Int();
    if (OutsideOctaves1To8(octave)) {
      messages += NoteErrorLine(k, " está fuera del rango de octavas permitido");
    }
    if (IsPause(entry)) {
      line += isLong ? "pp" : "p";
      continue;
    }
    if (octave > baseOctave) line += "+";
    if (IsSharp(entry)) line += "#";
    line += Letter(entry, isLong);
  }
  return line;
}

}  // namespace

std::string ConvertEMelody(MelodyRecord& melody, std::string& messages, int baseOctave,
                           Dialogs& dialogs) {
  if (!ParsedForConversion(melody, dialogs)) return "";
  return ConvertUnlessNotANumber(messages, dialogs, [&] {
    messages.clear();
    return "BEGIN:EMELODY\r\nVERSION:1.0\r\n" + MelodyLine(melody, baseOctave, messages) +
           "\r\nEND:EMELODY";
  });
}

FormatRow EMelodyFormat() {
  return {.code = "EMSE", .printedName = "Emelody", .captionEnding = " en formato Emelody.",
          .instruction =
              std::string("Este es el formato de las melodías Emelody.") + kEricssonLater,
          .messagesAfterInstruction = true, .window = OctaveWindowArgs{0, 2, true},
          .convert = ShowsText<ConvertEMelody>};
}

}  // namespace tv
