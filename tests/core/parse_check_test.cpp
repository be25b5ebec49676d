/*
 * Checks that each kind of parse code leads to one dialog with the exact text, and that zero or
 * less shows none.
 */
#include "core/parse_check.h"

#include <gtest/gtest.h>

#include "support/recording_dialogs.h"

namespace tv {
namespace {

TEST(CheckParseResultTest, MessagesForEachCode) {
  struct Case {
    ParseCode code;
    std::string text;
  };
  // A small positive code is the number of the failing note and is put into the text, so 4 gives
  // "#4". 6666 stands for bad sections and 9999 for an unknown error.
  const Case cases[] = {
      {4,
       "Error encontrado al separar la nota #4\r\nComprueba que el RTTL sea correcto\r\n\r\n"
       "Asegurate también de que no hay dos\r\ncomas (,,) consecutivas"},
      {6666,
       "Error encontrado al separar las secciones del RTTTL.\r\n"
       "Comprueba que los separadores ':' están colocados correctamente"},
      {9999, "Error desconocido al separar las notas del RTTTL.Comprueba que sea correcto"},
  };
  for (const Case& c : cases) {
    testing::RecordingDialogs dialogs;
    CheckParseResult(c.code, dialogs);
    // The count is asserted first because the next line reads element 0.
    ASSERT_EQ(dialogs.shown.size(), 1u) << c.code;
    EXPECT_EQ(dialogs.shown[0], (DialogMessage{"TonoVerbena", c.text, DialogIcon::None}));
  }
}

TEST(CheckParseResultTest, NothingForZeroOrBelow) {
  testing::RecordingDialogs dialogs;
  CheckParseResult(0, dialogs);
  CheckParseResult(-1, dialogs);
  EXPECT_TRUE(dialogs.shown.empty());
}

}  // namespace
}  // namespace tv
