/*
 * Checks the text and error lines that ConvertEMelody produces, from a table of cases that
 * ExpectConversion runs one by one. EMelody and Error build the expected frame and messages, so a
 * case spells out just its notes and the numbers of the faulty ones.
 */
#include "formats/emelody.h"

#include <gtest/gtest.h>

#include "core/parse_check.h"
#include "formats/note_helpers.h"
#include "support/converter_case.h"

namespace tv::testing {
namespace {

std::string EMelody(const std::string& line) {
  return "BEGIN:EMELODY\r\nVERSION:1.0\r\nMELODY:" + line + "\r\nEND:EMELODY";
}

// k counts from 1 and includes pauses: with octave 9, "c,p" reports notes 1 and 2.
std::string Error(int k, const std::string& problem) {
  return "ERROR: La nota # " + std::to_string(k) + problem + "\r\n";
}

// The leading space matters, since Error appends the text directly to the note number.
const std::string kBadDuration = " no tiene una duración válida";
const std::string kBadOctave = " está fuera del rango de octavas permitido";

TEST(EMelody, WritesLengthByCaseAndTheUpperOctaveWithPlus) {
  const std::string h = "x:d=4,o=5,b=100:";
  // Quarters and longer give capitals, eighths and shorter give small letters, and a long pause is
  // pp against p for a short one. The first case splits as 4c5 to C, 8d#6 to +#d, 4p to pp, 8p to
  // p, 2g.6 to +G and 16a4 to a.
  const std::vector<ConverterCase> cases = {
      {"worked example", h + "4c5,8d#6,4p,8p,2g.6,16a4", 5, EMelody("C+#dppp+Ga"), ""},
      {"dots are not written", h + "4c.,4c,8d.,8d", 5, EMelody("CCdd"), ""},
      {"every long and short duration", h + "1c,2c,4c,8c,16c,32c,1p,16p", 5,
       EMelody("CCCcccppp"), ""},
      {"one plus however high, none below", h + "c6,c7,c8,c3", 5, EMelody("+C+C+CC"), ""},
      {"h is b", h + "8h5", 5, EMelody("b"), ""},
      {"invalid duration keeps the class, short before the first", h + "64c,4d,64e", 5,
       EMelody("cDE"), Error(1, kBadDuration) + Error(3, kBadDuration)},
      {"octaves outside 1 to 8, pauses included", "x:d=4,o=9,b=100:c,p", 5, EMelody("+Cpp"),
       Error(1, kBadOctave) + Error(2, kBadOctave)},
      {"parse failure", h + "c,,d", 5, "", kEarlierLine, {ParseResultMessage(3)}},
      {"octave that is not a number", "x:d=4,o=x,b=100:c", 5, "", kEarlierLine,
       {kUnusableHeaderMessage}},
  };
  for (const ConverterCase& c : cases) ExpectConversion(ConvertEMelody, c);
}

}  // namespace
}  // namespace tv::testing
