/*
 * Turns a parsed melody into the text of a ring-tone message: a fixed prefix, a run of note codes,
 * "&&" and two check characters. Each code is the note name in capitals, or "R" for a pause, then
 * an octave sign and a duration digit where they apply. The check covers the note codes alone, so
 * their start is remembered and the check is computed before anything follows them.
 */
#include "formats/motorola_sms.h"

#include <algorithm>

#include "core/bit_helpers.h"
#include "core/letter_case.h"
#include "core/text_encoding.h"
#include "formats/note_helpers.h"

namespace tv {
namespace {

constexpr std::size_t kMaxNotes = 35;
constexpr int kDefaultBaseOctave = 5;
constexpr int kPhoneOctaves = 3;

const char* const kTooLongLine =
    "Melodia demasiado larga para Motorola.Solo se muestran las primeras 35 notas de la "
    "melodia.\r\n\r\n";
const char* const kSendInstruction =
    "Envia esta melodia a tu teléfono escribiendo esto en un mensaje de texto, o mediante un "
    "cable de datos.";

// 32 is "1", 16 "2", 8 "3", 4 "4", 2 "5", 1 "6"; other durations get no digit.
char* WriteDurationDigit(char* at, const NoteValue& duration) {
  // The index runs from 0 for a whole note to 5 for a 32nd, so a quarter, index 2, gives '4'.
  if (std::optional<int> index = StandardDurationIndex(duration)) {
    *at++ = static_cast<char>('6' - *index);
  }
  return at;
}

// Phone octave 1 is "-", 2 has no sign, 3 is "+".
char* WriteOctaveSign(char* at, long octave, int baseOctave) {
  switch (OctaveInWindow(octave, baseOctave, kPhoneOctaves)) {
    case 1: *at++ = '-'; break;
    case kPhoneOctaves: *at++ = '+'; break;
    default: break;
  }
  return at;
}

void AppendNoteCode(TextAppender& out, const NoteRecord& entry, int baseOctave) {
  const bool pause = IsPause(entry);
  if (pause) {
    out += 'R';
  } else {
    for (char c : entry.Note.Text()) out += UpperLetter(c);
  }
  char* at = out.Room(2);  // the octave sign and the duration digit
  // A pause has no octave sign but keeps its duration digit.
  if (!pause) at = WriteOctaveSign(at, entry.Octave.Int(), baseOctave);
  out.Wrote(WriteDurationDigit(at, entry.Duration));
}

// 48 plus the high and the low four bits of the exclusive or of the notes
// part's character codes (Windows-1252, "?" for a character it lacks).
std::string CheckCharacters(std::string_view notes) {
  long combined = 0;
  auto combine = [&](std::string_view codes) {
    for (unsigned char c : codes) combined ^= c;
  };
  // An ASCII text is its own Windows-1252 text.
  if (IsAscii(notes)) {
    combine(notes);
  } else {
    combine(Utf8ToWindows1252(notes));
  }
  // For "C+4" the codes 43, 2B and 34 (hex) combine to 5C, which gives "5<". Values from 10 to 15
  // come out as the characters ":" to "?", not as hex letters. No notes at all give "00".
  long high = ShiftRight(combined, 4);
  long low = combined - high * 16;
  return {static_cast<char>(48 + high), static_cast<char>(48 + low)};
}

}  // namespace

std::string ConvertMotorolaSms(MelodyRecord& melody, std::string& messages, int baseOctave,
                               Dialogs& dialogs) {
  if (!ParsedForConversion(melody, dialogs)) return "";
  return ConvertUnlessNotANumber(messages, dialogs, [&] {
    int base = baseOctave == 0 ? kDefaultBaseOctave : baseOctave;
    // Runs only after a successful parse, so messages is left as it was when the parse fails.
    messages.clear();
    std::string text = "L35&2 ";
    const std::size_t notesStart = text.size();
    // Notes past the limit are not converted; they only cause the extra line in messages.
    std::size_t carried = std::min(melody.Notes.size(), kMaxNotes);
    {
      TextAppender out(text);
      for (std::size_t i = 0; i < carried; ++i) AppendNoteCode(out, melody.Notes[i], base);
    }
    // The view runs to the end of text, so "&&" must not have been added yet.
    const std::string check = CheckCharacters(std::string_view(text).substr(notesStart));
    if (melody.Notes.size() > kMaxNotes) messages += kTooLongLine;
    messages += kSendInstruction;
    text += "&&";
    text += check;
    return text;
  });
}

// The row sets no octave window, so its base octave is 0 and ConvertMotorolaSms falls back to 5.
FormatRow MotorolaSmsFormat() {
  return {.code = "MOTS", .printedName = "Motorola>SMS",
          .captionEnding = " para Motorola en formato SMS",
          .instruction = "Envia esta melodia mandando el texto indicado a tu móvil mediante un SMS, o "
                         "mediante un cable de datos. ",
          .messagesAfterInstruction = true, .tempoIsBeat = true,
          .convert = ShowsText<ConvertMotorolaSms>};
}

}  // namespace tv
