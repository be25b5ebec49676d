#include "formats/nokia_composer.h"

#include "core/text_encoding.h"
#include "formats/note_helpers.h"

namespace tv {
namespace {

constexpr std::size_t kComposerMaxNotes = 50;
constexpr int kComposerOctaves = 3;

// What a group writes after its duration: dot, sharp, a letter of up to four
// bytes, the octave and the space.
constexpr std::size_t kMostAfterDuration = 1 + 1 + 4 + kMostNumberDigits + 1;

void AppendComposerGroup(TextAppender& out, const NoteRecord& note,
                         const NumberText& headerDuration, std::size_t position, int baseOctave,
                         std::string& messages) {
  // The composer shows the duration as the melody gives it, unchecked.
  out += note.Duration.Text(headerDuration);
  char* at = out.Room(kMostAfterDuration);
  if (note.Dotted) *at++ = '.';
  if (IsPause(note)) {
    if (note.Dotted) {
      messages += "ERROR: La nota #" + std::to_string(position) + " - . no se permite en pausa\r\n";
    }
    *at++ = '-';
    *at++ = ' ';
    out.Wrote(at);
    return;
  }
  const int octave = OctaveInWindow(note.Octave.Int(), baseOctave, kComposerOctaves);
  if (IsSharp(note)) *at++ = '#';
  at = WriteText(at, FirstCharacter(note.Note.Text()));
  at = WriteNumber(at, octave);
  *at++ = ' ';
  out.Wrote(at);
}

}  // namespace

std::string ConvertNokiaComposer(MelodyRecord& melody, std::string& messages, int baseOctave,
                                 Dialogs& dialogs) {
  if (!ParsedForConversion(melody, dialogs)) return "";
  return ConvertUnlessNotANumber(messages, dialogs, [&] {
    if (melody.Notes.size() > kComposerMaxNotes) {
      messages += "ERROR: La melodia excede el límite de 50 notas.\r\n";
    }
    std::string result;
    result.reserve(melody.Notes.size() * 6);
    {
      TextAppender out(result);
      for (std::size_t i = 0; i < melody.Notes.size(); ++i) {
        AppendComposerGroup(out, melody.Notes[i], melody.DefaultDuration, i + 1, baseOctave,
                            messages);
      }
    }
    return result;
  });
}

FormatRow NokiaComposerFormat() {
  return {.code = "NCOM", .printedName = "Nokia>Compositor.",
          .captionEnding = " para Nokia en formato de compositor.",
          .instruction = "Esto es lo que debería aparecer en el compositor de tu Nokia al introducir "
                         "correctamente esta melodía. Recuerda que no son las teclas que tienes que "
                         "pulsar, sino lo que aparece al pulsarlas.",
          .messagesAfterInstruction = true, .window = OctaveWindowArgs{4, 3}, .tempoIsBeat = true,
          .convert = ShowsText<ConvertNokiaComposer>};
}

}  // namespace tv
