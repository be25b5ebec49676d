#include "formats/note_helpers.h"

#include <algorithm>
#include <charconv>
#include <iterator>

#include "core/parse_check.h"
#include "core/rtttl_parser.h"

namespace tv {

const char* const kUnusableHeaderMessage =
    "Esta melodía no se puede convertir: su cabecera tiene un valor que no es válido "
    "(d=, o= o b=).\r\nComprueba que el RTTTL sea correcto";

bool ParsedForConversion(MelodyRecord& melody, Dialogs& dialogs) {
  ParseCode code = ParseRtttl(melody);
  CheckParseResult(code, dialogs);
  return code <= 0;
}

void ShowUnusableHeader(Dialogs& dialogs) {
  dialogs.Show(kUnusableHeaderMessage, kProgramTitle, DialogIcon::Exclamation);
}

void AppendNumber(std::string& out, long number) {
  if (number >= 0 && number < 10) {
    out += static_cast<char>('0' + number);
    return;
  }
  char digits[24];
  const std::to_chars_result end = std::to_chars(std::begin(digits), std::end(digits), number);
  out.append(digits, end.ptr);
}

}  // namespace tv
