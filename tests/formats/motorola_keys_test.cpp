/*
 * Checks the key presses ConvertMotorolaKeys writes for RTTTL melodies. Rows of ConverterCase go
 * through ExpectConversion with a melody, a base octave and the keys, messages and dialogs
 * expected. The octave and duration in force carry over from group to group, so an expected group
 * makes sense only together with the ones before it.
 */
#include "formats/motorola_keys.h"

#include "support/converter_case.h"
#include "core/parse_check.h"
#include "formats/note_helpers.h"

namespace tv::testing {
namespace {

const std::string kHeader = "Tema:d=4,o=5,b=100:";
// The converter replaces what messages held.
const std::string kInstructions =
    "Introduce la melodia en tu móvil pulsando las teclas indicadas.\r\n\r\n"
    "No debes introducir los espacios. Tonoverbena los muestra solo para facilitar la lectura"
    "\r\n\r\n";

TEST(MotorolaKeys, PressesOctaveAndDurationKeysOnlyWhenTheyChange) {
  // Octaves 5, 6 and 7 are one, two and three presses of 1, left out while the octave stays the
  // same; octave 6 needs none at the start. So 4c5 is 1, 222, 00; 8d#6 is 11, 3 and 7 for the
  // sharp, with no zeros because it shares the quarter's group; the pause returns to default
  // octave 5 as 1, 44; 2g7 is 111, 4, 000.
  const std::string example = kHeader + "4c5,8d#6,4p,2g7";
  const std::vector<ConverterCase> cases = {
      {"worked example", example, 5, "122200 1137 144 1114000 ", kInstructions},
      {"base octave 0 reads as 5", example, 0, "122200 1137 144 1114000 ", kInstructions},
      {"quarters in the middle octave", kHeader + "c6,d6,e6", 5, "22200 3 33 ", kInstructions},
      {"the sharp comes before the duration keys", kHeader + "8c#6", 5, "222700 ",
       kInstructions},
      {"quarters and eighths share a group", kHeader + "4c6,8c6,16c6,1c6", 5,
       "22200 222 2220 222000 ", kInstructions},
      {"another duration is pressed as its own number", kHeader + "3c6,4c6", 5, "222000 22200 ",
       kInstructions},
      {"a duration of hundreds of presses fits", "Tema:d=999,o=5,b=100:c6,4c6", 5,
       "222" + std::string(999, '0') + " 22200 ", kInstructions},
      {"dots are not written", kHeader + "4c.6", 5, "22200 ", kInstructions},
      {"a letter off the keypad repeats the previous keys", kHeader + "c6,x6", 5, "22200 222 ",
       kInstructions},
      {"pauses take their octave into account", kHeader + "c7,p", 5, "11122200 144 ",
       kInstructions},
  };
  for (const ConverterCase& c : cases) ExpectConversion(ConvertMotorolaKeys, c);
}

// The result is empty and messages keep the earlier line, so the instructions may replace it only
// once the melody has been read. A duration can turn into a count of presses of 0, which is why a
// negative or huge one stops the conversion just as a non-number does, while 999 still goes
// through.
TEST(MotorolaKeys, StopsOnMelodiesItCannotRead) {
  const std::vector<ConverterCase> cases = {
      {"doubled comma", kHeader + "c,,d", 5, "", kEarlierLine, {ParseResultMessage(3)}},
      {"duration that is not a number", "Tema:d=x,o=5,b=100:c6", 5, "", kEarlierLine,
       {kUnusableHeaderMessage}},
      {"duration no keypad could take", "Tema:d=99999999999,o=5,b=100:c6", 5, "", kEarlierLine,
       {kUnusableHeaderMessage}},
      {"negative duration", "Tema:d=-3,o=5,b=100:c6", 5, "", kEarlierLine,
       {kUnusableHeaderMessage}},
  };
  for (const ConverterCase& c : cases) ExpectConversion(ConvertMotorolaKeys, c);
}

}  // namespace
}  // namespace tv::testing
