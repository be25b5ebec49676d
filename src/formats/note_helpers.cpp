/*
 * Settles whether a melody is parsed well enough to convert, and shows the box for an unusable
 * header.
 */
#include "formats/note_helpers.h"

#include "core/parse_check.h"
#include "core/rtttl_parser.h"

namespace tv {

const char* const kUnusableHeaderMessage =
    "Esta melodía no se puede convertir: su cabecera tiene un valor que no es válido "
    "(d=, o= o b=).\r\nComprueba que el RTTTL sea correcto";

bool ParsedForConversion(MelodyRecord& melody, Dialogs& dialogs) {
  const ParseCode code = melody.Parsed.kept ? melody.Parsed.code : ParseRtttl(melody);
  // A kept parse serves one conversion only; the next one parses the melody again.
  melody.Parsed.kept = false;
  CheckParseResult(code, dialogs);
  return code <= 0;
}

void ShowUnusableHeader(Dialogs& dialogs) {
  dialogs.Show(kUnusableHeaderMessage, kProgramTitle, DialogIcon::Exclamation);
}

}  // namespace tv
