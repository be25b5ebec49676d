/*
 * Checks the two Samsung key notations, ConvertSamsungKeys1 and ConvertSamsungKeys2, by sending
 * the same melodies through both. Every group states its octave and duration in full, with a
 * quarter in the octave above the base as the bare key. The types differ in how they press
 * durations, pauses and dots, and in the wording of their messages.
 */
#include "formats/samsung_keys.h"

#include "support/converter_case.h"
#include "core/parse_check.h"
#include "formats/note_helpers.h"

namespace tv::testing {
namespace {

const std::string kHeader = "Tema:d=4,o=5,b=100:";
const std::string kArrows =
    kEarlierLine + "Las flechas del teclado de tu móvil se representan con los signos <,>,^\r\n";

// The caller supplies the end of the sentence because the types punctuate differently: the octave
// warning ends in a full stop in type 1 and without one in type 2.
std::string Line1(int k, const std::string& problem) {
  return "La nota # " + std::to_string(k) + problem + "\r\n";
}

std::string Line2(int k, const std::string& problem) { return "Error > " + Line1(k, problem); }

// The same melody through both types.
struct SamsungCase {
  std::string name;
  std::string rtttl;
  int baseOctave;
  std::string result1;
  std::string messages1;
  std::string result2;
  std::string messages2;
};

// The type is added to the case name so that a failure tells which converter produced it.
void ExpectBoth(const SamsungCase& c) {
  ExpectConversion(ConvertSamsungKeys1, {c.name + " (type 1)", c.rtttl, c.baseOctave, c.result1,
                                         c.messages1});
  ExpectConversion(ConvertSamsungKeys2, {c.name + " (type 2)", c.rtttl, c.baseOctave, c.result2,
                                         c.messages2});
}

// With base 4, octave 5 adds nothing and octave 6 adds one 8. Type 1 counts * from the quarter
// through half, whole, 16th and eighth, so an eighth takes four; type 2 counts < through eighth,
// 16th, half and whole, so it takes one. Type 1 plays a dot as a separate pause of half the
// length: 4e. becomes 3 and then an eighth pause, 0****. Type 2 drops the dot.
TEST(SamsungKeys, StatesOctaveAndDurationInEveryGroup) {
  const std::string example = kHeader + "8c#6,4p,4e.5";
  const std::vector<SamsungCase> cases = {
      {"worked example", example, 4, "1#8**** 0 3 0**** ", kEarlierLine, "1^8< > 3 ", kArrows},
      {"base octave 0 reads as 4", example, 0, "1#8**** 0 3 0**** ", kEarlierLine, "1^8< > 3 ",
       kArrows},
      {"quarters in the middle octave are digits alone", kHeader + "c5,d5", 4, "1 2 ",
       kEarlierLine, "1 2 ", kArrows},
      {"a 32nd is pressed like a 16th", kHeader + "16c5,32c5", 4, "1*** 1*** ", kEarlierLine,
       "1<< 1<< ", kArrows},
      {"every dot of type 1 is a pause group", kHeader + "1c.5,2c.5,8c.5,16c.5,32c.5", 4,
       "1** 0* 1* 0 1**** 0*** 1*** 0*** 1*** 0*** ", kEarlierLine, "1<<<< 1<<< 1< 1<< 1<< ",
       kArrows},
      {"pauses of every length, a dotted one plain", kHeader + "1p,2p,8p,16p.", 4,
       "0** 0* 0**** 0*** ", kEarlierLine, ">>>> >>>> >> >>> ", kArrows},
      {"a letter off the keypad repeats the previous key", kHeader + "c5,x5", 4, "1 1 ",
       kEarlierLine, "1 1 ", kArrows},
  };
  for (const SamsungCase& c : cases) ExpectBoth(c);
}

// Four octaves pass without a warning but only three are distinct, so c7 gets the same single 8 as
// c6 or c8, and c3 gets the two of the lowest. For a bad duration the previous length is kept
// rather than its literal presses: in type 2 the 64p after an eighth becomes >>, the eighth pause,
// not the single < of the note.
TEST(SamsungKeys, WarnsAndStillConverts) {
  const std::vector<SamsungCase> cases = {
      {"octaves outside base to base + 3, pauses included", kHeader + "c3,c8,c7,p3", 4,
       "188 18 18 0 ",
       kEarlierLine + Line1(1, " está fuera del rango de octavas.") +
           Line1(2, " está fuera del rango de octavas.") +
           Line1(4, " está fuera del rango de octavas."),
       "188 18 18 > ",
       kArrows + Line2(1, " está fuera del rango de octavas") +
           Line2(2, " está fuera del rango de octavas") +
           Line2(4, " está fuera del rango de octavas")},
      {"a bad duration keeps the previous presses", kHeader + "8c5,64d5,64p", 4,
       "1**** 2**** 0**** ",
       kEarlierLine + Line1(2, " no tiene una duración válida") +
           Line1(3, " no tiene una duración válida"),
       "1< 2< >> ",
       kArrows + Line2(2, " no tiene una duración válida") +
           Line2(3, " no tiene una duración válida")},
      {"a hundred notes give no line", RepeatedNotes(kHeader, "c5", 100), 4, Repeated("1 ", 100),
       kEarlierLine, Repeated("1 ", 100), kArrows},
      {"a hundred and one notes", RepeatedNotes(kHeader, "c5", 101), 4, Repeated("1 ", 101),
       kEarlierLine + "La melodía supera el máximo de notas permitidas (100).\r\n",
       Repeated("1 ", 101),
       kArrows + "Error > La melodía supera el máximo de notas permitidas (100).\r\n"},
  };
  for (const SamsungCase& c : cases) ExpectBoth(c);
}

// Type 2 must not add its line about the arrows when reading fails, so both types expect the same
// untouched messages.
TEST(SamsungKeys, StopsOnMelodiesItCannotRead) {
  for (TextConverter convert : {ConvertSamsungKeys1, ConvertSamsungKeys2}) {
    ExpectConversion(convert,
                     {"doubled comma", kHeader + "c,,d", 4, "", kEarlierLine, {ParseResultMessage(3)}});
    ExpectConversion(convert, {"octave that is not a number", "Tema:d=4,o=x,b=100:c", 4, "",
                               kEarlierLine, {kUnusableHeaderMessage}});
  }
}

}  // namespace
}  // namespace tv::testing
