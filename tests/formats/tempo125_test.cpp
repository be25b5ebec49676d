/*
 * Checks the rewriting of a melody to tempo 125 with its sound kept as close as possible.
 * NoteLength turns a duration and a beat into a length, DurationAt125 picks the plain or dotted
 * duration nearest to that length at 125, and RtttlAtTempo125 applies both to the notes of a
 * record.
 */
#include "formats/tempo125.h"

#include <gtest/gtest.h>

namespace tv {
namespace {

// The length is 250000 / beat / duration, half as much again when dotted, rounded only at the end.
// For 8 at 100 dotted, 312.5 * 1.5 = 468.75 gives 469; rounding 312.5 first would give 470.
// Durations such as 3 and 64 give 0, while a beat of 0 throws like one that is no number.
TEST(NoteLengthTest, LengthsAt125AndOtherTempos) {
  struct Case {
    long duration;
    const char* beat;
    bool dotted;
    long length;
  };
  const Case cases[] = {
      {1, "125", false, 2000}, {1, "125", true, 3000}, {16, "125", true, 188},
      {32, "125", false, 63},  {32, "125", true, 94},  {8, "250", false, 125},
      {4, "100", true, 938},   {64, "125", false, 0},  {3, "125", true, 0},
      {8, "100", true, 469},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NoteLength(c.duration, NumberText(c.beat), c.dotted), c.length)
        << c.duration;
  }
  EXPECT_THROW(NoteLength(4, NumberText("0"), false), NotANumber);
  EXPECT_THROW(NoteLength(4, NumberText("x"), false), NotANumber);
}

// Rows such as 85 and 86, or 3005 and 3006, sit on both sides of a bound. Length 0 falls in the
// first interval, which turns an unknown duration into a 32nd.
TEST(DurationAt125Test, IntervalsIncludeTheirUpperBound) {
  struct Case {
    long length;
    long duration;
    bool dotted;
  };
  const Case cases[] = {{0, 32, false},    {85, 32, false},  {86, 32, true},   {110, 32, true},
                        {160, 16, false},  {218, 16, true},  {317, 8, false},  {437, 8, true},
                        {500, 4, false},   {605, 4, false},  {750, 4, true},   {875, 4, true},
                        {1255, 2, false},  {1750, 2, true},  {3000, 1, false}, {3005, 1, false},
                        {3006, 1, true},   {469, 4, false}};
  for (const Case& c : cases) {
    const DottedDuration at125 = DurationAt125(c.length);
    EXPECT_EQ(at125.duration, c.duration) << c.length;
    EXPECT_EQ(at125.dotted, c.dotted) << c.length;
  }
}

std::string At125(const std::string& rtttl) {
  MelodyRecord record;
  InitMelodyRecord(record, "");
  record.Rtttl = rtttl;
  return RtttlAtTempo125(record);
}

// At 250, 4d. lasts 250 * 1.5 = 375, which is a dotted eighth at 125. A duration equal to the
// header's default is left out, and a comma follows the last note too. A dotted whole lasts 3000,
// inside the interval of the plain whole, so it loses its dot.
TEST(RtttlAtTempo125Test, RewritesTheMelody) {
  EXPECT_EQ(At125("Tema:d=4,o=5,b=250:8c,4d.,p"), "Tema:d=4,o=5,b=125:16c,8d.,8p,");
  // at 125 every duration stays but a dotted whole note
  EXPECT_EQ(At125("a:d=4,o=5,b=125:c,8d#6,1e.,4f.,p,32g"), "a:d=4,o=5,b=125:c,8d#6,1e,f.,p,32g,");
  EXPECT_EQ(At125("a:d=4,o=5,b=125:64c"), "a:d=4,o=5,b=125:32c,");
  EXPECT_EQ(At125("a:d=4,o=5,b=100:8c."), "a:d=4,o=5,b=125:c,");
  // defaults as written, name with its blanks
  EXPECT_EQ(At125("Mi tema:d=04,o=05,b=125:c,c6"), "Mi tema:d=04,o=05,b=125:c,c6,");
}

// Beats for which NoteLength throws end here as an empty text, the same answer as for a melody
// that does not parse.
TEST(RtttlAtTempo125Test, EmptyWhenTheMelodyCannotBeUsed) {
  for (const char* bad : {"a:d=4,o=5,b=125:c,,d", "sin dos puntos", "a:d=4,o=5,b=0:c",
                          "a:d=4,o=5,b=x:c", "a:d=x,o=5,b=125:c", ":d=4:c"}) {
    EXPECT_EQ(At125(bad), "") << bad;
  }
}

}  // namespace
}  // namespace tv
