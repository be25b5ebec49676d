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

// The note letter, upper case when long: a letter is one ASCII byte, and any
// other character is kept as it is.
char* WriteLetter(char* at, const NoteRecord& entry, bool isLong) {
  const std::string_view letter = FirstCharacter(entry.Note.Text());
  for (char c : letter) *at++ = isLong ? UpperLetter(c) : LowerLetter(c);
  return at;
}

// The most a note writes: "+", "#" and a letter of up to four bytes.
constexpr std::size_t kMostNoteItem = 6;

void AppendMelodyLine(std::string& text, const MelodyRecord& melody, int baseOctave,
                      std::string& messages) {
  text += "MELODY:";
  TextAppender out(text);
  bool isLong = false;
  for (std::size_t i = 0; i < melody.Notes.size(); ++i) {
    const NoteRecord& entry = melody.Notes[i];
    const std::size_t k = i + 1;
    if (std::optional<int> index = StandardDurationIndex(entry.Duration)) {
      isLong = *index <= kLastLongIndex;
    } else {
      AppendNoteErrorLine(messages, k, " no tiene una duración válida");
    }
    const long octave = entry.Octave.Int();
    if (OutsideOctaves1To8(octave)) {
      AppendNoteErrorLine(messages, k, " está fuera del rango de octavas permitido");
    }
    char* at = out.Room(kMostNoteItem);
    if (IsPause(entry)) {
      *at++ = 'p';
      at = PutIf(at, 'p', isLong);
    } else {
      at = PutIf(at, '+', octave > baseOctave);
      at = PutIf(at, '#', IsSharp(entry));
      at = WriteLetter(at, entry, isLong);
    }
    out.Wrote(at);
  }
}

}  // namespace

std::string ConvertEMelody(MelodyRecord& melody, std::string& messages, int baseOctave,
                           Dialogs& dialogs) {
  if (!ParsedForConversion(melody, dialogs)) return "";
  return ConvertUnlessNotANumber(messages, dialogs, [&] {
    messages.clear();
    std::string text;
    text.reserve(48 + melody.Notes.size() * 4);
    text += "BEGIN:EMELODY\r\nVERSION:1.0\r\n";
    AppendMelodyLine(text, melody, baseOctave, messages);
    text += "\r\nEND:EMELODY";
    return text;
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
