#include "formats/imelody.h"

#include <array>

#include "core/text_encoding.h"
#include "formats/ericsson_instruction.h"
#include "formats/note_error_lines.h"
#include "formats/note_helpers.h"
#include "formats/tempo125.h"

namespace tv {
namespace {

// Rest strings by duration index (1, 2, 4, 8, 16, 32).
constexpr std::array<const char*, 6> kRests = {"r2", "r3r3", "r4r3", "r4r4", "r4", "r4"};

// The duration code of a duration index: 1 is "0", 2 "1" ... 32 "5".
std::string DurationCode(int index) { return std::string(1, static_cast<char>('0' + index)); }

std::string Dot(bool dotted) { return dotted ? "." : ""; }

// "*" and the octave number (when there is one), "#" for a sharp, the letter,
// the duration code and the dot.
std::string NoteItem(const NoteRecord& entry, const std::string& octavePrefix,
                     const std::string& durationCode, bool dotted) {
  std::string item = octavePrefix;
  if (IsSharp(entry)) item += "#";
  item += LeadingCharacters(entry.Note, 1);
  return item + durationCode + Dot(dotted);
}

// The melody line of ConvertIMelody, folded before an item could pass 74
// characters; an invalid duration or rest repeats the previous one.
std::string FoldedMelodyLines(const MelodyRecord& melody, int baseOctave, std::string& messages) {
  constexpr int kWindow = 4;
  std::string lines;
  std::string line = "MELODY:";
  std::string code;
  std::string rest;
  for (std::size_t i = 0; i < melody.Notes.size(); ++i) {
    const NoteRecord& entry = melody.Notes[i];
    const std::size_t k = i + 1;
    std::optional<int> index = StandardDurationIndex(entry.Duration);
    if (index) {
      code = DurationCode(*index);
    } else {
      messages += NoteErrorLine(k, " no tiene una duracion valida.");
    }
    const long octave = entry.Octave.Int();
    if (OutsideOctaves1To8(octave)) {
      messages += NoteErrorLine(k, " está fuera del rango de octavas permitido.");
    }
    if (CharacterCount(line) + 7 > 75) {
      lines += line + "\r\n";
      line.clear();
    }
    if (IsPause(entry)) {
      if (index) {
        rest = kRests[static_cast<std::size_t>(*index)];
      } else {
        messages += NoteErrorLine(k, " no tiene una duración válida");
      }
      line += rest + Dot(entry.Dotted);
    } else {
      int number = 3 + OctaveInWindow(octave, baseOctave, kWindow);
      std::string prefix = number == 4 ? "" : "*" + std::to_string(number);
      line += NoteItem(entry, prefix, code, entry.Dotted);
    }
  }
  return lines + line;
}

std::string MotorolaItem(const NoteRecord& entry, const NumberText& beat, int baseOctave) {
  constexpr int kWindow = 3;
  std::string mark;
  long duration = DurationAt125(NoteLength(entry.Duration, beat, entry.Dotted), mark);
  const bool dotted = !mark.empty();
  const int index = StandardDurationIndex(NumberText(duration)).value_or(0);
  if (IsPause(entry)) return kRests[static_cast<std::size_t>(index)] + Dot(dotted);
  int number = 2 + OctaveInWindow(entry.Octave.Int(), baseOctave, kWindow);
  return NoteItem(entry, "*" + std::to_string(number), DurationCode(index), dotted);
}

}  // namespace

std::string ConvertIMelody(MelodyRecord& melody, std::string& messages, int baseOctave,
                           Dialogs& dialogs) {
  if (!ParsedForConversion(melody, dialogs)) return "";
  return ConvertUnlessNotANumber(messages, dialogs, [&] {
    messages.clear();
    std::string header = "BEGIN:IMELODY\r\nVERSION:1.2\r\nFORMAT:CLASS1.0\r\nNAME:" + melody.Name +
                         "\r\nBEAT:" + melody.DefaultBeat.Text() + "\r\n";
    return header + FoldedMelodyLines(melody, baseOctave, messages) + "\r\nEND:IMELODY";
  });
}

std::string ConvertMotorolaIMelody(MelodyRecord& melody, std::string& messages, int baseOctave,
                                   Dialogs& dialogs) {
  if (!ParsedForConversion(melody, dialogs)) return "";
  return ConvertUnlessNotANumber(messages, dialogs, [&] {
    messages =
        "Esta melodia es válida para móviles Motorola que soporten las pulsaciones I-Melody.\r\n"
        "El tempo de la melodia original se ha convertido de " +
        melody.DefaultBeat.Text() + " a 125.\r\n";
    std::string items;
    for (const NoteRecord& entry : melody.Notes) {
      items += MotorolaItem(entry, melody.DefaultBeat, baseOctave);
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
