/*
 * Checks the composer notation ConvertNokiaComposer writes: duration, dot, sharp, letter and phone
 * octave, with a blank after each note. Phone octaves 1 to 3 stand for the base octave and the two
 * above it. Unlike the Motorola converters, this one adds its lines after what messages already
 * held.
 */
#include "formats/nokia_composer.h"

#include "support/converter_case.h"
#include "core/parse_check.h"
#include "formats/note_helpers.h"

namespace tv::testing {
namespace {

const std::string kHeader = "Tema:d=4,o=5,b=100:";

// With base 5, c6 is octave 2 and g7 is octave 3, while a4 is raised to 1 and c8 lowered to 3. A
// default duration is copied as header text and never read as a number, so 004 keeps its zeros and
// x passes. The limit of 50 only adds a line; note 51 is still written.
TEST(NokiaComposer, WritesOneGroupPerNote) {
  const std::vector<ConverterCase> cases = {
      {"worked example, octaves folded onto the window", kHeader + "8c6,4d#5,16p,4e.,2g7,8a4", 5,
       "8c2 4#d1 16- 4.e1 2g3 8a1 ", kEarlierLine},
      {"notes above the window go to octave 3", kHeader + "8c8,8c3", 5, "8c3 8c1 ", kEarlierLine},
      {"sharp of the base octave", kHeader + "8f#", 5, "8#f1 ", kEarlierLine},
      {"dotted pause keeps its dot and adds a line", kHeader + "c,d,e,f,g,a,4p.", 5,
       "4c1 4d1 4e1 4f1 4g1 4a1 4.- ",
       kEarlierLine + "ERROR: La nota #7 - . no se permite en pausa\r\n"},
      {"fifty notes give no line", RepeatedNotes(kHeader, "8f#5", 50), 5, Repeated("8#f1 ", 50),
       kEarlierLine},
      {"fifty-one notes are all written, with one line", RepeatedNotes(kHeader, "8f#5", 51), 5,
       Repeated("8#f1 ", 51), kEarlierLine + "ERROR: La melodia excede el límite de 50 notas.\r\n"},
      {"the duration is written as the melody gives it", "Tema:d=x,o=5,b=100:c,16d", 5,
       "xc1 16d1 ", kEarlierLine},
      {"a header duration of any length", "Tema:d=004,o=5,b=100:c,16d,8p", 5, "004c1 16d1 8- ",
       kEarlierLine},
      {"an empty header duration", "Tema:d=,o=5,b=100:c,16d", 5, "c1 16d1 ", kEarlierLine},
      {"two-digit header duration", "Tema:d=16,o=5,b=100:c,4d", 5, "16c1 4d1 ", kEarlierLine},
  };
  for (const ConverterCase& c : cases) ExpectConversion(ConvertNokiaComposer, c);
}

// A default octave must be a number because it is compared with the window, so x stops the
// conversion here although the same x as a duration does not.
TEST(NokiaComposer, StopsOnMelodiesItCannotRead) {
  const std::vector<ConverterCase> cases = {
      {"doubled comma", kHeader + "c,,d", 5, "", kEarlierLine, {ParseResultMessage(3)}},
      {"no sections", "Tema", 5, "", kEarlierLine, {ParseResultMessage(kCodeFailure)}},
      {"octave that is not a number", "Tema:d=4,o=x,b=100:c", 5, "", kEarlierLine,
       {kUnusableHeaderMessage}},
  };
  for (const ConverterCase& c : cases) ExpectConversion(ConvertNokiaComposer, c);
}

}  // namespace
}  // namespace tv::testing
