/*
 * Turns the code ParseRtttl returns into a Spanish message and shows it when there is one.
 */
#include "core/parse_check.h"

namespace tv {

std::string ParseResultMessage(ParseCode code) {
  // The named codes are tested before the general case, which would report a positive one as a
  // note number.
  if (code == kCodeEmptyName) {
    return "Error encontrado al separar las secciones del RTTTL.\r\n"
           "Comprueba que los separadores ':' están colocados correctamente";
  }
  if (code == kCodeFailure) {
    return "Error desconocido al separar las notas del RTTTL.Comprueba que sea correcto";
  }
  // Slot plus one of the last note without a readable name: slot 2 gives #3.
  if (code > 0) {
    return "Error encontrado al separar la nota #" + std::to_string(code) +
           "\r\nComprueba que el RTTL sea correcto\r\n\r\n"
           "Asegurate también de que no hay dos\r\ncomas (,,) consecutivas";
  }
  return "";
}

void CheckParseResult(ParseCode code, Dialogs& dialogs) {
  if (code <= 0) return;  // nearly every parse: no message to build
  dialogs.Show(ParseResultMessage(code));
}

}  // namespace tv
