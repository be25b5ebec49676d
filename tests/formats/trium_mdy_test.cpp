/*
 * Checks the MDY text ConvertTriumMdy writes and the pass, BuildMdy, that it is made from.
 * BuildMdy reads the melody with rules of its own, lowers the octaves by a given shift and reports
 * the lowest and highest octave met. The converter uses that range to settle on a shift of 0, 1 or
 * 2. Since the text states TEMPO=100 whatever the melody's beat, the tempo goes into the note
 * lengths.
 */
#include "formats/trium_mdy.h"

#include <gtest/gtest.h>

#include "formats/note_helpers.h"
#include "support/converter_case.h"

namespace tv::testing {
namespace {

// Line ends stand between lines and not after the last, so a melody without notes ends right after
// the tempo.
std::string Mdy(const std::string& name, const std::string& lines) {
  return "NAME=" + name + "\r\nTEMPO=100" + (lines.empty() ? "" : "\r\n" + lines);
}

std::string RangeBox(int lowest, int highest) {
  return "Kann nicht konvertieren!\r Bereiche:  " + std::to_string(lowest) + " bis  " +
         std::to_string(highest) + "\rDatei:     ";
}

struct MdyCase {
  std::string name;
  std::string rtttl;
  std::string result;
  std::vector<std::string> dialogs = {};
};

// The text comes back through the last parameter, and the return value stays empty. Starting
// result with a text of its own shows that a failed conversion clears it instead of leaving it as
// it was.
void ExpectMdy(const MdyCase& c) {
  SCOPED_TRACE(c.name);
  MelodyRecord record;
  InitMelodyRecord(record, "");
  record.Rtttl = c.rtttl;
  std::string messages = kEarlierLine;
  std::string result = "anterior";
  RecordingDialogs dialogs;
  EXPECT_EQ(ConvertTriumMdy(record, messages, 0, dialogs, result), "");
  EXPECT_EQ(result, c.result);
  EXPECT_EQ(messages, kEarlierLine);
  EXPECT_EQ(dialogs.Texts(), c.dialogs);
  EXPECT_EQ(record.Rtttl, c.rtttl);
}

// A length is 24000 / (beat * duration), half more with a dot: 8 at 140 gives 21.4, so 21. Exact
// halves go to the even number, 2.5 to 2 and 7.5 to 8. Note texts the reader cannot follow, such
// as 64c6 or one that starts with a blank, become a pause of the default duration instead of
// stopping the conversion.
TEST(TriumMdy, ReadsTheTextWithItsOwnReader) {
  const std::string h = "x:d=4,o=5,b=100:";
  const std::vector<MdyCase> cases = {
      {"worked example", "Demo:d=4,o=5,b=100:8c6,4d#.,p",
       Mdy("Demo", "C5 c30\r\nD#4 c90\r\nM c60")},
      {"blanks leave the name", "My Song:d=4,o=5,b=100:c5", Mdy("MySong", "C4 c60")},
      {"of two blanks the second stays", "My  Song:d=4,o=5,b=100:c5", Mdy("My Song", "C4 c60")},
      {"a last note of one character", h + "8c6,p", Mdy("x", "C5 c30\r\nM c60")},
      {"a last note of two characters", h + "8c6,4c", Mdy("x", "C5 c30\r\nC4 c60")},
      {"an empty header gives 4, 6 and 63", "x::8c6,p", Mdy("x", "C5 c48\r\nM c95")},
      {"header values at fixed places", "x:d=8,o=6,b=140:c,4d6", Mdy("x", "C5 c21\r\nD5 c43")},
      {"a note after a blank is a pause of the default length", h + "8c6, 8d6",
       Mdy("x", "C5 c30\r\nM c60")},
      {"two-character names first, any case", h + "a#6,H6,e#6,b6,C#6,x6",
       Mdy("x", "A#5 c60\r\nH5 c60\r\nE5 c60\r\nB5 c60\r\nC#5 c60\r\nM c60")},
      {"only 16 and 32 are two-digit durations", h + "16c6,32c6,64c6",
       Mdy("x", "C5 c15\r\nC5 c8\r\nM c60")},
      {"the octave before the dot", h + "8c6.,4d.", Mdy("x", "C5 c45\r\nD4 c90")},
      {"halves go to the even neighbour", "x:d=4,o=5,b=300:32c6,16c6.", Mdy("x", "C5 c2\r\nC5 c8")},
      {"a final comma adds no note", h + "c6,", Mdy("x", "C5 c60")},
      {"an empty note text between commas is a pause", h + "c6,,c6",
       Mdy("x", "C5 c60\r\nM c60\r\nC5 c60")},
      {"no notes", h, Mdy("x", "")},
      {"no header end", "x:d=4", "NAME=x"},
      {"no sections", "x", ""},
  };
  for (const MdyCase& c : cases) ExpectMdy(c);
}

// The written octave is the melody's minus the shift, so c5,d7 with shift 2 becomes C3 and D5. A
// pause is written without an octave, yet its default octave widens the range: in c7,d8,p the 4 of
// the pause changes the shift from 2 to 1 and brings up the box.
TEST(TriumMdy, ChoosesTheShiftByTheOctavesMet) {
  const std::string h = "x:d=4,o=5,b=100:";
  const std::vector<MdyCase> cases = {
      {"octaves 4 and 5 take shift 0", h + "c4,d5", Mdy("x", "C4 c60\r\nD5 c60")},
      {"octaves 7 and 8 take shift 2", h + "c7,d8", Mdy("x", "C5 c60\r\nD6 c60")},
      {"octaves 5 to 7 take shift 2", h + "c5,d7", Mdy("x", "C3 c60\r\nD5 c60")},
      {"pauses count with their octave", "x:d=4,o=4,b=100:c7,d8,p",
       Mdy("x", "C6 c60\r\nD7 c60\r\nM c60"), {RangeBox(4, 8)}},
      {"octaves 4 to 7 keep shift 1 after the box", h + "c4,d7", Mdy("x", "C3 c60\r\nD6 c60"),
       {RangeBox(4, 7)}},
      {"the second pass shows its own box", h + "c3,d6", Mdy("x", "C3 c60\r\nD6 c60"),
       {RangeBox(3, 6)}},
      {"a default octave of 0", "x:d=4,o=0,b=100:c", Mdy("x", "C0 c60")},
  };
  for (const MdyCase& c : cases) ExpectMdy(c);
}

// Header values are read at fixed positions, so the extra digit of d=16 pushes the octave and beat
// out of place and stops a melody that the other converters accept.
TEST(TriumMdy, HeadersWithoutUsableNumbersGiveNothing) {
  const std::vector<MdyCase> cases = {
      {"beat 0", "x:d=4,o=5,b=0:c6", "", {kUnusableHeaderMessage}},
      {"a two-digit default duration moves every place", "x:d=16,o=5,b=100:c6", "",
       {kUnusableHeaderMessage}},
      {"a default octave that is not a digit", "x:d=4,o=x,b=100:c", "", {kUnusableHeaderMessage}},
  };
  for (const MdyCase& c : cases) ExpectMdy(c);
}

// Without notes the range keeps its starting values, 10 and 1, so lowest is above highest and
// callers must not take them for octaves met. An unusable beat gives no value and shows nothing,
// as the final count of one dialog proves; the dialog for such headers comes from ConvertTriumMdy.
TEST(BuildMdy, ReportsTheOctavesMetAndTheBoxOfItsOwnShift) {
  RecordingDialogs dialogs;
  std::optional<MdyText> mdy = BuildMdy("x:d=4,o=5,b=100:c4,p,d7", 1, dialogs);
  ASSERT_TRUE(mdy);
  EXPECT_EQ(mdy->text, Mdy("x", "C3 c60\r\nM c60\r\nD6 c60"));
  EXPECT_EQ(mdy->lowestOctave, 4);
  EXPECT_EQ(mdy->highestOctave, 7);
  EXPECT_EQ(dialogs.Texts(), std::vector<std::string>{RangeBox(4, 7)});
  EXPECT_EQ(dialogs.shown[0].title, "TonoVerbena");
  EXPECT_EQ(dialogs.shown[0].icon, DialogIcon::None);

  mdy = BuildMdy("x:d=4,o=5,b=100:", 1, dialogs);
  ASSERT_TRUE(mdy);
  EXPECT_EQ(mdy->lowestOctave, 10);
  EXPECT_EQ(mdy->highestOctave, 1);
  EXPECT_FALSE(BuildMdy("x:d=4,o=5,b=x:c", 1, dialogs));
  EXPECT_EQ(dialogs.shown.size(), 1u);
}

}  // namespace
}  // namespace tv::testing
