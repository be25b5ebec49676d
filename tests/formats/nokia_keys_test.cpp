/*
 * Checks the key presses ConvertNokiaKeys writes and the warnings it adds to messages. The phone
 * remembers the last duration and octave, so each group holds the note's key plus the presses that
 * move from the remembered state to the new one. Expected groups therefore depend on the notes
 * before them, and reordering a melody changes its presses.
 */
#include "formats/nokia_keys.h"

#include "support/converter_case.h"
#include "core/parse_check.h"
#include "formats/note_helpers.h"

namespace tv::testing {
namespace {

const std::string kHeader = "Tema:d=4,o=5,b=100:";
const std::string kInstructions =
    kEarlierLine +
    "Al introducir las notas rodeadas entre paréntesis, debes mantener pulsada esta tecla durante "
    "3 segundos\r\n"
    "Los espacios sólo sirven para facilitar la lectura, no debes introducirlos en tu móvil\r\n";

std::string OutOfRange(int k) {
  return "Error > La nota # " + std::to_string(k) + " está fuera del rango de octavas\r\n";
}

std::string BadDuration(int k) {
  return "La nota # " + std::to_string(k) + " no tiene una duración válida\r\n";
}

// An 8 goes one step shorter and a 9 one step longer, starting from a quarter, so whole to 32nd
// takes five 8s. In the worked example the pause writes 9 to get from eighth to quarter but does
// not store it, so the next quarter needs its own 9. The octave key only goes forward: from 3 to 2
// it takes two presses, by way of 1.
TEST(NokiaKeys, PressesOnlyTheKeysThatChange) {
  const std::vector<ConverterCase> cases = {
      {"worked example: the pause leaves the remembered level alone", kHeader + "4c5,8d#5,4p,4e.6",
       5, "1 28# 09 (3)9* ", kInstructions},
      {"quarters in the base octave are digits alone", kHeader + "c5,d5,e5", 5, "1 2 3 ",
       kInstructions},
      {"the octave key cycles 1, 2, 3, 1", kHeader + "c4,c6,c4,c5,c4,c6,c5", 4,
       "1 1** 1* 1* 1** 1** 1** ", kInstructions},
      {"whole to 32nd and back", kHeader + "1c5,32c5,1c5", 5, "199 188888 199999 ",
       kInstructions},
      {"a letter off the keypad repeats the previous key", kHeader + "c5,x5", 5, "1 1 ",
       kInstructions},
      {"a dotted pause is a plain pause", kHeader + "8c5,4p.", 5, "18 09 ", kInstructions},
  };
  for (const ConverterCase& c : cases) ExpectConversion(ConvertNokiaKeys, c);
}

// Note numbers in the lines count from 1 and include pauses. Level 0 lies one step beyond the
// whole note: from the starting quarter it takes three 9s, where a whole takes two, and the next
// quarter needs three 8s to come back.
TEST(NokiaKeys, WarnsAndStillConverts) {
  const std::vector<ConverterCase> cases = {
      {"octave 8 gives a line and phone octave 3; pauses are checked too", kHeader + "c8,p3", 5,
       "1** 0 ", kInstructions + OutOfRange(1) + OutOfRange(2)},
      {"a bad duration takes the previous level", kHeader + "c5,64d5", 5, "1 2 ",
       kInstructions + BadDuration(2)},
      {"a bad first duration takes level 0", kHeader + "64c5,4d5", 5, "1999 2888 ",
       kInstructions + BadDuration(1)},
      {"a duration that is not a number is a bad duration", "Tema:d=x,o=5,b=100:c5", 5, "1999 ",
       kInstructions + BadDuration(1)},
      {"fifty-one notes", RepeatedNotes(kHeader, "c5", 51), 5, Repeated("1 ", 51),
       kInstructions + "ERROR: La melodia excede el máximo de 50 notas\r\n"},
  };
  for (const ConverterCase& c : cases) ExpectConversion(ConvertNokiaKeys, c);
}

// The instructions are missing from messages here, so they may be added only after the melody has
// been read.
TEST(NokiaKeys, StopsOnMelodiesItCannotRead) {
  const std::vector<ConverterCase> cases = {
      {"doubled comma", kHeader + "c,,d", 5, "", kEarlierLine, {ParseResultMessage(3)}},
      {"octave that is not a number", "Tema:d=4,o=x,b=100:c", 5, "", kEarlierLine,
       {kUnusableHeaderMessage}},
  };
  for (const ConverterCase& c : cases) ExpectConversion(ConvertNokiaKeys, c);
}

}  // namespace
}  // namespace tv::testing
