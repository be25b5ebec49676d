#include "formats/nokia_composer.h"

#include <algorithm>

#include "core/branch_free.h"
#include "core/text_encoding.h"
#include "formats/note_helpers.h"

namespace tv {
namespace {

constexpr std::size_t kComposerMaxNotes = 50;
constexpr int kComposerOctaves = 3;

// What a group writes after its duration: dot, sharp, a letter of up to four
// bytes, the octave digit and the space.
constexpr std::size_t kMostAfterDuration = 1 + 1 + 4 + 1 + 1;

// The composer shows a note's duration as the melody gives it, unchecked: the
// note's digits, or the header's text. Both are at most two bytes in nearly
// every melody, and are then written as two bytes and a length, without a
// branch on which one a note has: notes take the header's at random.
class ComposerDurations {
 public:
  explicit ComposerDurations(const NumberText& header) : header_(header) {
    header.Text().copy(headerBytes_, sizeof headerBytes_);
  }

  // The room a note's duration may take.
  std::size_t Most() const { return std::max(header_.Text().size(), sizeof headerBytes_); }

  // Writes the duration at `at`, which has Most() bytes of room; its end.
  char* Write(char* at, const NoteValue& duration) const {
    const std::size_t headerSize = header_.Text().size();
    if (headerSize > sizeof headerBytes_) return WriteText(at, duration.Text(header_));
    const std::string_view digits = duration.Digits();
    const bool fromHeader = duration.IsDefault();
    const char* bytes = ChooseWithoutBranch(fromHeader, static_cast<const char*>(headerBytes_),
                                            digits.data());
    at[0] = bytes[0];
    at[1] = bytes[1];
    return at + ChooseWithoutBranch(fromHeader, headerSize, digits.size());
  }

 private:
  const NumberText& header_;
  char headerBytes_[2] = {};
};

void AppendComposerGroup(TextAppender& out, const NoteRecord& note,
                         const ComposerDurations& durations, std::size_t position, int baseOctave,
                         std::string& messages) {
  char* at = durations.Write(out.Room(durations.Most() + kMostAfterDuration), note.Duration);
  at = PutIf(at, '.', note.Dotted);
  if (IsPause(note)) {
    if (note.Dotted) {
      messages += "ERROR: La nota #";
      AppendNumber(messages, static_cast<long>(position));
      messages += " - . no se permite en pausa\r\n";
    }
    *at++ = '-';
    *at++ = ' ';
    out.Wrote(at);
    return;
  }
  // The window has three octaves: one digit.
  const int octave = OctaveInWindow(note.Octave.Int(), baseOctave, kComposerOctaves);
  at = PutIf(at, '#', IsSharp(note));
  at = WriteText(at, FirstCharacter(note.Note.Text()));
  *at++ = static_cast<char>('0' + octave);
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
    {
      const ComposerDurations durations(melody.DefaultDuration);
      TextAppender out(result, melody.Notes.size() * 6);
      for (std::size_t i = 0; i < melody.Notes.size(); ++i) {
        AppendComposerGroup(out, melody.Notes[i], durations, i + 1, baseOctave, messages);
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
