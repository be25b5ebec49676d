/*
 * Checks two converters that write iMelody notes: ConvertIMelody, with a full header and folded
 * melody lines, and ConvertMotorolaIMelody, which gives bare key presses recalculated for tempo
 * 125. Most checks are table cases run through ExpectConversion, with small helpers building the
 * expected frame and messages. Folding has its own test, because it depends on exact line lengths.
 */
#include "formats/imelody.h"

#include <gtest/gtest.h>

#include "core/parse_check.h"
#include "formats/note_helpers.h"
#include "support/converter_case.h"

namespace tv::testing {
namespace {

std::string IMelody(const std::string& name, const std::string& beat, const std::string& lines) {
  return "BEGIN:IMELODY\r\nVERSION:1.2\r\nFORMAT:CLASS1.0\r\nNAME:" + name + "\r\nBEAT:" + beat +
         "\r\nMELODY:" + lines + "\r\nEND:IMELODY";
}

std::string Error(int k, const std::string& problem) {
  return "ERROR: La nota # " + std::to_string(k) + problem + "\r\n";
}

// The two duration texts differ in accents and in the final full stop, and are compared literally.
// An invalid pause produces both, this one first.
const std::string kBadDuration = " no tiene una duracion valida.";
const std::string kBadRest = " no tiene una duración válida";
const std::string kBadOctave = " está fuera del rango de octavas permitido.";

TEST(IMelody, WritesHeaderNotesAndRests) {
  const std::string h = "x:d=4,o=5,b=100:";
  // The digit after a note is its length: 1 for a half, 2 for a quarter, 3 for an eighth. The
  // prefix is written just above the base octave, from *5 for one octave up to *7 for three. So
  // with base 5, 8c5 gives c3, 8d#6 gives *5#d3 and 2g.7 gives *6g1., while with base 3 c7 folds
  // to octave 6 and gets *7.
  const std::vector<ConverterCase> cases = {
      {"worked example", "demo:d=4,o=5,b=100:8c5,8d#6,4p,2g.7", 5,
       IMelody("demo", "100", "c3*5#d3r4r3*6g1."), ""},
      {"notes in the base octave get no prefix", h + "c,d,e", 5, IMelody("x", "100", "c2d2e2"), ""},
      {"octaves fold into the four-octave window", h + "c1,c7", 3, IMelody("x", "100", "c2*7c2"),
       ""},
      {"every rest string, dotted too", h + "1p,2p,4p,8p,16p,32p,4p.", 5,
       IMelody("x", "100", "r2r3r3r4r3r4r4r4r4r4r3."), ""},
      {"name and beat as written", "Mi Tema:d=4,o=5,b=0100:h5", 5,
       IMelody("Mi Tema", "0100", "b2"), ""},
      {"invalid duration repeats the previous code", h + "8c,64d", 5, IMelody("x", "100", "c3d3"),
       Error(2, kBadDuration)},
      {"invalid duration on the first note has no code", h + "64c", 5, IMelody("x", "100", "c"),
       Error(1, kBadDuration)},
      {"invalid pause duration repeats the previous rest, with two lines", h + "8p,64p", 5,
       IMelody("x", "100", "r4r4r4r4"), Error(2, kBadDuration) + Error(2, kBadRest)},
      {"invalid first pause has no rest", h + "64p.", 5, IMelody("x", "100", "."),
       Error(1, kBadDuration) + Error(1, kBadRest)},
      {"a duration that is not a number is invalid", "x:d=x,o=5,b=100:c", 5,
       IMelody("x", "100", "c"), Error(1, kBadDuration)},
      {"octaves outside 1 to 8, pauses included", "x:d=4,o=9,b=100:c,p", 5,
       IMelody("x", "100", "*7c2r4r3"), Error(1, kBadOctave) + Error(2, kBadOctave)},
      {"octave 0", "x:d=4,o=0,b=100:c", 5, IMelody("x", "100", "c2"), Error(1, kBadOctave)},
      {"parse failure", h + "c,,d", 5, "", kEarlierLine, {ParseResultMessage(3)}},
      {"octave that is not a number", "x:d=4,o=x,b=100:c", 5, "", kEarlierLine,
       {kUnusableHeaderMessage}},
  };
  for (const ConverterCase& c : cases) ExpectConversion(ConvertIMelody, c);
}

TEST(IMelody, FoldsTheMelodyLineBeforeItPasses74Characters) {
  // Six-character items *6#c3. and the 68 + 6 = 74 boundary: no fold there, a
  // fold before the next item.
  const std::string a = "8c#.7";
  std::string melody = "x:d=4,o=5,b=100:" + RepeatedNotes("", a, 9) + ",8c#6,8c5," + a + ",8c5";
  // The label takes 7 characters and nine items 54, making 61. Then *5#c3 brings 66, c3 68 and the
  // last six-character item 74.
  const std::string first = "MELODY:" + Repeated("*6#c3.", 9) + "*5#c3c3*6#c3.";
  ASSERT_EQ(first.size(), 74u);
  ExpectConversion(ConvertIMelody,
                   {"boundary", melody, 5,
                    "BEGIN:IMELODY\r\nVERSION:1.2\r\nFORMAT:CLASS1.0\r\nNAME:x\r\nBEAT:100\r\n" +
                        first + "\r\nc3\r\nEND:IMELODY",
                    ""});

  // 69 characters already: the next item, however short, starts a new line.
  melody = "x:d=4,o=5,b=100:" + RepeatedNotes("", a, 9) + ",8c#6,8c#5,8c5";
  // 61 + 5 + 3 = 69. The following c3 would reach just 71, yet it moves to a new line: the
  // decision rests on the length already written, not on the length of the next item.
  const std::string full = "MELODY:" + Repeated("*6#c3.", 9) + "*5#c3#c3";
  ASSERT_EQ(full.size(), 69u);
  ExpectConversion(ConvertIMelody,
                   {"full line", melody, 5,
                    "BEGIN:IMELODY\r\nVERSION:1.2\r\nFORMAT:CLASS1.0\r\nNAME:x\r\nBEAT:100\r\n" +
                        full + "\r\nc3\r\nEND:IMELODY",
                    ""});

  // The label shortens the first line to 11 items, 7 + 66 = 73 characters; later lines hold 12
  // items, 72 characters, which leaves 5 of the 40 for the last.
  ExpectConversion(ConvertIMelody,
                   {"long melody", RepeatedNotes("x:d=8,o=5,b=100:", a, 40), 5,
                    "BEGIN:IMELODY\r\nVERSION:1.2\r\nFORMAT:CLASS1.0\r\nNAME:x\r\nBEAT:100\r\n"
                    "MELODY:" + Repeated("*6#c3.", 11) + "\r\n" + Repeated("*6#c3.", 12) + "\r\n" +
                        Repeated("*6#c3.", 12) + "\r\n" + Repeated("*6#c3.", 5) + "\r\nEND:IMELODY",
                    ""});
}

const std::string kMotorolaLines =
    "Esta melodia es válida para móviles Motorola que soporten las pulsaciones I-Melody.\r\n"
    "El tempo de la melodia original se ha convertido de ";

// Names the melody's own beat, and appears even when that is already 125.
std::string MotorolaLines(const std::string& beat) { return kMotorolaLines + beat + " a 125.\r\n"; }

TEST(MotorolaIMelody, WritesEveryNoteAtTempo125) {
  const std::string h = "x:d=4,o=5,b=125:";
  // Notes are rewritten by duration. At tempo 100 a quarter lasts 600 ms, so 8c. lasts 450 ms; at
  // 125 a quarter lasts 480 ms and a dotted eighth 360 ms, so the quarter is closer and the result
  // is c2. Here the base octave has a prefix too, *3, and two octaves up is the top, *5. A beat of
  // 0 has no duration to convert and ends in the header message.
  const std::vector<ConverterCase> cases = {
      {"worked example melody", "demo:d=4,o=5,b=100:8c5,8d#6,4p,2g.7", 5, "*3c3*4#d3r4r3.*5g0",
       MotorolaLines("100")},
      {"notes in the base octave get *3", h + "c,d,e", 5, "*3c2*3d2*3e2", MotorolaLines("125")},
      {"octaves fold into the three-octave window", h + "c1,c7", 3, "*3c2*5c2",
       MotorolaLines("125")},
      {"dots come from the length at 125", h + "4c.,8e.", 5, "*3c2.*3e3.", MotorolaLines("125")},
      {"a dotted eighth at 100 becomes a plain quarter", "x:d=4,o=5,b=100:8c.", 5, "*3c2",
       MotorolaLines("100")},
      {"short pauses are r4, dotted ones get the dot", h + "32p,16p,4p.,2p,1p", 5,
       "r4r4r4r3.r3r3r2", MotorolaLines("125")},
      {"odd durations become 32nd notes", h + "64c", 5, "*3c5", MotorolaLines("125")},
      {"parse failure", h + "c,,d", 5, "", kEarlierLine, {ParseResultMessage(3)}},
      {"beat of 0", "x:d=4,o=5,b=0:c", 5, "", kEarlierLine, {kUnusableHeaderMessage}},
  };
  for (const ConverterCase& c : cases) ExpectConversion(ConvertMotorolaIMelody, c);
}

}  // namespace
}  // namespace tv::testing
