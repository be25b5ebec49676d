#include "formats/imelody.h"

#include <array>
#include <string_view>

#include "core/text_encoding.h"
#include "formats/ericsson_instruction.h"
#include "formats/note_error_lines.h"
#include "formats/note_helpers.h"
#include "formats/tempo125.h"

namespace tv {
namespace {

// Rest strings by duration index (1, 2, 4, 8, 16, 32).
constexpr std::array<std::string_view, 6> kRests = {"r2", "r3r3", "r4r3", "r4r4", "r4", "r4"};

// The duration code of a duration index: 1 is "0", 2 "1" ... 32 "5".
char DurationCode(int index) { return static_cast<char>('0' + index); }

// No duration code yet: the melody's first durations were not valid.
constexpr char kNoDurationCode = '\0';

// The most an item writes: "*", the octave digit, "#", a letter of up to four
// bytes, the duration code and the dot; a rest writes fewer.
constexpr std::size_t kMostItem = 1 + 1 + 1 + 4 + 1 + 1;

char* WriteRest(char* at, std::string_view rest, bool dotted) {
  return PutIf(WriteText(at, rest), '.', dotted);
}

// "*" and the octave number when it is written (one digit: the windows hold
// at most four octaves), "#" for a sharp, the letter, the duration code and
// the dot; the marks are written without branching on them.
char* WriteNoteItem(char* at, const NoteRecord& entry, int octaveNumber, bool octaveWritten,
                    char durationCode, bool dotted) {
  at[0] = '*';
  at[1] = static_cast<char>('0' + octaveNumber);
  at += octaveWritten ? 2 : 0;
  at = PutIf(at, '#', IsSharp(entry));
  at = WriteText(at, FirstCharacter(entry.Note.Text()));
  at = PutIf(at, durationCode, durationCode != kNoDurationCode);
  return PutIf(at, '.', dotted);
}

// True when an item could take the line that starts at lineStart past 74
// characters. Characters never outnumber bytes, so a short line needs no
// counting.
bool LineIsFull(TextAppender& out, std::size_t lineStart) {
  constexpr std::size_t kMostBeforeItem = 75 - 7;
  return out.size() - lineStart > kMostBeforeItem &&
         CharacterCount(out.Text().substr(lineStart)) > kMostBeforeItem;
}

// Appends the melody line of ConvertIMelody, folded before an item could pass
// 74 characters; an invalid duration or rest repeats the previous one.
void AppendFoldedMelodyLines(std::string& text, const MelodyRecord& melody, int baseOctave,
                             std::string& messages) {
  constexpr int kWindow = 4;
  std::size_t lineStart = text.size();
  text += "MELODY:";
  TextAppender out(text);
  char code = kNoDurationCode;
  std::string_view rest;
  for (std::size_t i = 0; i < melody.Notes.size(); ++i) {
    const NoteRecord& entry = melody.Notes[i];
    const std::size_t k = i + 1;
    std::optional<int> index = StandardDurationIndex(entry.Duration);
    if (index) {
      code = DurationCode(*index);
    } else {
      AppendNoteErrorLine(messages, k, " no tiene una duracion valida.");
    }
    const long octave = entry.Octave.Int();
    if (OutsideOctaves1To8(octave)) {
      AppendNoteErrorLine(messages, k, " está fuera del rango de octavas permitido.");
    }
    if (LineIsFull(out, lineStart)) {
      out += "\r\n";
      lineStart = out.size();
    }
    char* at = out.Room(kMostItem);
    if (IsPause(entry)) {
      if (index) {
        rest = kRests[static_cast<std::size_t>(*index)];
      } else {
        AppendNoteErrorLine(messages, k, " no tiene una duración válida");
      }
      at = WriteRest(at, rest, entry.Dotted);
    } else {
      const int number = 3 + OctaveInWindow(octave, baseOctave, kWindow);
      at = WriteNoteItem(at, entry, number, number != 4, code, entry.Dotted);
    }
    out.Wrote(at);
  }
}

void AppendMotorolaItem(TextAppender& out, const NoteRecord& entry, DurationsAt125& durations,
                        int baseOctave) {
  constexpr int kWindow = 3;
  const DottedDuration at125 = durations.Of(entry.Duration, entry.Dotted);
  const int index = StandardDurationIndex(at125.duration).value_or(0);
  if (IsPause(entry)) {
    out.Wrote(WriteRest(out.Room(kMostItem), kRests[static_cast<std::size_t>(index)], at125.dotted));
    return;
  }
  const int number = 2 + OctaveInWindow(entry.Octave.Int(), baseOctave, kWindow);
  out.Wrote(
      WriteNoteItem(out.Room(kMostItem), entry, number, true, DurationCode(index), at125.dotted));
}

}  // namespace

std::string ConvertIMelody(MelodyRecord& melody, std::string& messages, int baseOctave,
                           Dialogs& dialogs) {
  if (!ParsedForConversion(melody, dialogs)) return "";
  return ConvertUnlessNotANumber(messages, dialogs, [&] {
    messages.clear();
    std::string text;
    text.reserve(96 + melody.Name.size() + melody.Notes.size() * 6);
    text += "BEGIN:IMELODY\r\nVERSION:1.2\r\nFORMAT:CLASS1.0\r\nNAME:";
    text += melody.Name;
    text += "\r\nBEAT:";
    text += melody.DefaultBeat.Text();
    text += "\r\n";
    AppendFoldedMelodyLines(text, melody, baseOctave, messages);
    text += "\r\nEND:IMELODY";
    return text;
  });
}

std::string ConvertMotorolaIMelody(MelodyRecord& melody, std::string& messages, int baseOctave,
                                   Dialogs& dialogs) {
  if (!ParsedForConversion(melody, dialogs)) return "";
  return ConvertUnlessNotANumber(messages, dialogs, [&] {
    messages.assign(
        "Esta melodia es válida para móviles Motorola que soporten las pulsaciones I-Melody.\r\n"
        "El tempo de la melodia original se ha convertido de ");
    messages += melody.DefaultBeat.Text();
    messages += " a 125.\r\n";
    std::string items;
    DurationsAt125 durations(melody.DefaultBeat);
    {
      TextAppender out(items, melody.Notes.size() * 6);
      for (const NoteRecord& entry : melody.Notes) {
        AppendMotorolaItem(out, entry, durations, baseOctave);
      }
    }
    return items;
  });
}

FormatRow IMelodyFormat() {
  return {.code = "EMSI", .printedName = "Imelody.", .captionEnding = " formato Imelody.",
          .instruction =
              std::string("Este es el formato de las melodías Imelody.") + kEricssonLater,
          .messagesAfterInstruction = true, .window = OctaveWindowArgs{4, 4},
          .convert = ShowsText<ConvertIMelody>, .textExtension = ".imy"};
}

FormatRow MotorolaIMelodyFormat() {
  return {.code = "MOTI", .printedName = "Motorola>Imelody",
          .captionEnding = " para Motorola en formato Imelody",
          .instruction = "Introduce esta melodia mediante cable en tu motorola.",
          .messagesAfterInstruction = true, .window = OctaveWindowArgs{5, 3}, .tempoIsBeat = true,
          .convert = ShowsText<ConvertMotorolaIMelody>, .textExtension = ".imy"};
}

}  // namespace tv
