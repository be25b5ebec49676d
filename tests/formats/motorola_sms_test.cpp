/*
 * Checks the text ConvertMotorolaSms builds for a melody, and the ShiftRight helper. Expected
 * texts have a fixed start, the note codes, then && and two check characters computed from those
 * codes. Changing one note code in a row therefore changes its last two characters as well.
 */
#include "formats/motorola_sms.h"

#include <gtest/gtest.h>

#include "core/parse_check.h"
#include "core/bit_helpers.h"
#include "formats/note_helpers.h"
#include "support/converter_case.h"

namespace tv::testing {
namespace {

const std::string kSend =
    "Envia esta melodia a tu teléfono escribiendo esto en un mensaje de texto, o mediante un cable "
    "de datos.";
const std::string kTooLong =
    "Melodia demasiado larga para Motorola.Solo se muestran las primeras 35 notas de la "
    "melodia.\r\n\r\n";

// Division truncates toward zero, so -7 by 1 gives -3 where an arithmetic shift would give -4. A
// zero or negative count returns the number unchanged.
TEST(ShiftRight, HalvesWithWholeNumberDivision) {
  EXPECT_EQ(ShiftRight(0x5A, 4), 5);
  EXPECT_EQ(ShiftRight(0x07, 4), 0);
  EXPECT_EQ(ShiftRight(255, 1), 127);
  EXPECT_EQ(ShiftRight(-7, 1), -3);
  EXPECT_EQ(ShiftRight(1000, 0), 1000);
  EXPECT_EQ(ShiftRight(1000, -3), 1000);
}

// The check pair is the XOR of the bytes of the note codes, each half written as '0' plus its
// value. For C-4 that is 0x43 ^ 0x2D ^ 0x34 = 0x5A, giving 5 and, for ten, the colon that follows
// 9 in ASCII. Thirty-five copies of C4 leave 0x77, and the dropped 36th note does not alter it.
TEST(MotorolaSms, WritesNoteCodesAndCheckCharacters) {
  const std::string h = "Demo:d=4,o=5,b=100:";
  const std::string c6x35 = RepeatedNotes(h, "4c6", 35);
  const std::vector<ConverterCase> cases = {
      {"worked example", h + "8c5,8d#6,4p,2g7", 5, "L35&2 C-3D#3R4G+5&&36", kSend},
      {"0 stands for 5", h + "8c5,8d#6,4p,2g7", 0, "L35&2 C-3D#3R4G+5&&36", kSend},
      {"check characters past 9", h + "4c5", 5, "L35&2 C-4&&5:", kSend},
      {"value below 16", h + "c6,d6", 5, "L35&2 C4D4&&07", kSend},
      {"pauses never get a sign", "x:d=8,o=4,b=100:p,4p7,16p", 5, "L35&2 R3R4R2&&67", kSend},
      {"octaves fold, odd durations and dots get nothing", h + "8c4,8c8,64c.6", 5,
       "L35&2 C-3C+3C&&45", kSend},
      {"a window of its own", h + "4c5,4c6", 4, "L35&2 C4C+4&&2;", kSend},
      {"exactly 35 notes", c6x35, 5, "L35&2 " + Repeated("C4", 35) + "&&77", kSend},
      {"36 notes are cut to 35", c6x35 + ",8d6", 5, "L35&2 " + Repeated("C4", 35) + "&&77",
       kTooLong + kSend},
      {"a duration that is not a number gets no digit", "x:d=x,o=5,b=100:c6,p", 5,
       "L35&2 CR&&11", kSend},
      {"parse failure", h + "c,,d", 5, "", kEarlierLine, {ParseResultMessage(3)}},
      {"octave that is not a number", "x:d=4,o=x,b=100:c", 5, "", kEarlierLine,
       {kUnusableHeaderMessage}},
  };
  for (const ConverterCase& c : cases) ExpectConversion(ConvertMotorolaSms, c);
}

}  // namespace
}  // namespace tv::testing
