/*
 * Compares the bytes the MIDI writer makes from a melody record with expected ones, then checks
 * how WriteMidiFile puts them on disk. The offsets used here follow from the layout: a 14-byte
 * header with the division at 12, the track's mark at 14, its length at 18 and its events from 22
 * on. Those events are the credits, the version text, volume, tempo and instrument, then the notes
 * and the end of track. The division alone carries a melody's speed, as the tempo is fixed at
 * 5,000,000 microseconds a quarter.
 */
#include "midi/midi_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/rounding.h"
#include "core/rtttl_parser.h"
#include "support/hex_bytes.h"
#include "support/parsed_melody.h"
#include "support/run_program.h"

namespace tv {
namespace {

using testing::Hex;
using testing::Parsed;
using testing::ToHex;
namespace fs = std::filesystem;

// The track data after the program change, as hexadecimal pairs.
std::string NotesAndEnd(const MelodyRecord& record) {
  std::string file = MidiFileBytes(record).value();
  // Zero delta, program change, instrument 99: the record must keep that instrument for the marker
  // to be found.
  std::string marker = Hex("00 C0 63");
  return ToHex(file.substr(file.find(marker) + marker.size()));
}

std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(MidiFile, WholeFileOfTheWorkedExample) {
  MelodyRecord record = Parsed("Tema:d=4,o=5,b=125:c,8p,e");
  // Split in two because a hex escape takes every hex digit that follows, and the d of the second
  // part is one.
  record.Credits = "Cr\xC3\xA9" "ditos";  // one character above ASCII
  record.VersionText = "MIDI by Cantoral v";
  // The division C8 is 200 and a quarter has 19 ticks, so c lasts 19 / 200 × 5 = 0.475 seconds,
  // close to the 0.48 of a quarter at 125 beats a minute. The 8p appears only as the delta 0A
  // before the second note-on.
  std::string expected = Hex("4D 54 68 64 00 00 00 06 00 00 00 01 00 C8") + Hex("4D 54 72 6B") +
                         Hex("00 00 00 44") + Hex("00 FF 02 08") + "Cr\xE9" "ditos" +
                         Hex("00 FF 03 12") + "MIDI by Cantoral v" + Hex("00 B0 07 7F") +
                         Hex("00 FF 51 03 4C 4B 40") + Hex("00 C0 63") +
                         Hex("00 90 3C 64 13 80 3C 00 0A 90 40 64 13 80 40 00") + Hex("00 FF 2F 00");
  EXPECT_EQ(ToHex(MidiFileBytes(record).value()), ToHex(expected));
}

TEST(MidiFile, AMetaTextOfMoreThan127CharactersGetsALongerLength) {
  MelodyRecord record = Parsed("T:d=4,o=5,b=125:c");
  record.VersionText.clear();
  record.Credits.clear();
  for (int i = 0; i < 200; ++i) record.Credits += "\xC3\xA9";  // 200 characters, 400 bytes
  std::string file = MidiFileBytes(record).value();
  // 200 is 1 × 128 + 72, so the length takes the bytes 81 48. It counts characters as written, one
  // byte each, not the 400 bytes of UTF-8.
  EXPECT_EQ(ToHex(file.substr(22, 5)), "00 FF 02 81 48");
  EXPECT_EQ(file.substr(27, 200), std::string(200, '\xE9'));
  EXPECT_EQ(ToHex(file.substr(227, 4)), "00 FF 03 00");
}

TEST(MidiFile, TrackLengthCountsTheBytesAfterIt) {
  MelodyRecord record = Parsed(kSampleMelody);
  std::string file = MidiFileBytes(record).value();
  auto length = static_cast<std::size_t>((static_cast<unsigned char>(file[18]) << 24) |
                                         (static_cast<unsigned char>(file[19]) << 16) |
                                         (static_cast<unsigned char>(file[20]) << 8) |
                                         static_cast<unsigned char>(file[21]));
  EXPECT_EQ(length, file.size() - 22);
}

TEST(MidiFile, RestsBeforeBetweenAndAfterNotes) {
  // Each expected text begins with the delta of the first event. Pauses write no event: their
  // ticks add up until the next note-on, so three whole rests give 3 × 77 = 231, which is 1 × 128
  // + 103, or 81 67.
  struct Case {
    const char* rtttl;
    const char* events;
  };
  const Case cases[] = {
      // a leading rest becomes the first note-on's delta
      {"T:d=4,o=5,b=125:8p,c", "0A 90 3C 64 13 80 3C 00 00 FF 2F 00"},
      // two whole rests: 154 ticks, two bytes of delta
      {"T:d=4,o=5,b=125:1p,1p,a", "81 1A 90 45 64 13 80 45 00 00 FF 2F 00"},
      // trailing rests are dropped
      {"T:d=4,o=5,b=125:c6,p,2p", "00 90 48 64 13 80 48 00 00 FF 2F 00"},
      // only rests: nothing but the end of track
      {"T:d=4,o=5,b=125:p,8p", "00 FF 2F 00"},
      // dotted sixteenth 7 ticks, dotted thirty-second 4
      {"T:d=4,o=5,b=125:16c.,32d#.", "00 90 3C 64 07 80 3C 00 00 90 3F 64 04 80 3F 00 00 FF 2F 00"},
      // a b in octave -1 has the rest's number, -1, and rests
      {"T:d=4,o=-1,b=125:b,c5", "13 90 3C 64 13 80 3C 00 00 FF 2F 00"},
      // three whole rests, the last one at a delta already beyond one byte
      {"T:d=4,o=5,b=125:1p,1p,1p,a", "81 67 90 45 64 13 80 45 00 00 FF 2F 00"},
      // the octave of a pause is not read, whatever it holds
      {"T:d=4,o=x,b=125:p,c5", "13 90 3C 64 13 80 3C 00 00 FF 2F 00"},
      {"T:d=4,o=999999999999999999,b=125:p,c5", "13 90 3C 64 13 80 3C 00 00 FF 2F 00"},
      // a sharp pause, b or e names no note, nor does a letter beyond ASCII:
      // each counts as c
      {"T:d=4,o=5,b=125:p#,b#,e#",
       "00 90 3C 64 13 80 3C 00 00 90 3C 64 13 80 3C 00 00 90 3C 64 13 80 3C 00 00 FF 2F 00"},
      {"T:d=4,o=5,b=125:\xC3\xA9,\xC3\xA9#",
       "00 90 3C 64 13 80 3C 00 00 90 3C 64 13 80 3C 00 00 FF 2F 00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NotesAndEnd(Parsed(c.rtttl)), c.events) << c.rtttl;
  }
}

// For 125, 125 × 385 / 120 = 401.04 rounds to 401, and half of that, 200.5, goes to the even 200,
// C8. A single rounding of 200.52 would give 201.
TEST(MidiFile, DivisionFollowsTheBeatWithBothRoundings) {
  const std::pair<long, const char*> cases[] = {
      {63, "00 65"}, {125, "00 C8"}, {180, "01 21"}, {225, "01 69"}, {900, "05 A4"}};
  for (const auto& [beat, division] : cases) {
    MelodyRecord record = Parsed("T:d=4,o=5,b=" + std::to_string(beat) + ":c");
    EXPECT_EQ(ToHex(MidiFileBytes(record).value().substr(12, 2)), division) << beat;
  }
}

TEST(MidiFile, DivisionOfEveryBeatIsTheScaledBeatRoundedTwice) {
  MelodyRecord record = Parsed("T:d=4,o=5,b=125:c");
  MidiBytes file;
  for (long beat = 1; beat <= 0x7FFF; ++beat) {
    record.DefaultBeat = NumberText(beat);
    const double scaled = static_cast<double>(beat) * 385 / 120;
    const long division = RoundHalfEven(static_cast<double>(RoundHalfEven(scaled)) / 2);
    // The division must fit in 15 bits, because the top bit marks another time format. Beat 20426
    // gives 32766 and is written; 20427 gives 32768 and is refused.
    ASSERT_EQ(BuildMidiFile(record, file), division <= 0x7FFF) << beat;
    if (file.empty()) continue;
    const long written = static_cast<unsigned char>(file[12]) << 8 | static_cast<unsigned char>(file[13]);
    ASSERT_EQ(written, division) << beat;
  }
}

TEST(MidiFile, NoteTicksAndNumbers) {
  // The dot is counted before rounding to whole ticks: an eighth has 10 ticks but its dotted form
  // 14, not 15. A duration of 3, or none at all, gives 0 ticks.
  const std::tuple<const char*, long, long> ticks[] = {
      {"1", 77, 115}, {"2", 38, 58}, {"4", 19, 29}, {"8", 10, 14}, {"16", 5, 7},
      {"32", 2, 4},   {"64", 1, 2},  {"3", 0, 0},   {"", 0, 0}};
  auto value = [](const char* text) { return NoteValue::Default(NumberText(text)); };
  for (const auto& [duration, plain, dotted] : ticks) {
    EXPECT_EQ(NoteTicks(value(duration), false), plain) << duration;
    EXPECT_EQ(NoteTicks(value(duration), true), dotted) << duration;
  }
  EXPECT_EQ(MidiNoteNumber("a", value("5")), 69);
  EXPECT_EQ(MidiNoteNumber("c", value("5")), 60);
  EXPECT_EQ(MidiNoteNumber("c", value("6")), 72);
  EXPECT_EQ(MidiNoteNumber("b#", value("6")), 72);  // not a note name: counts as c
  EXPECT_EQ(MidiNoteNumber("p", value("6")), -1);
  EXPECT_THROW(MidiNoteNumber("c", value("x")), NotANumber);
}

// Seven bits go in each byte, and every byte but the last has its top bit set: 128 becomes 81 00.
// Four bytes hold 28 bits, so 0FFFFFFF is the largest value and the next one throws.
TEST(MidiFile, VariableLengthQuantities) {
  const std::pair<long, const char*> cases[] = {{0, "00"},          {127, "7F"},
                                                {128, "81 00"},     {154, "81 1A"},
                                                {0x3FFF, "FF 7F"},  {0x4000, "81 80 00"},
                                                {0x0FFFFFFF, "FF FF FF 7F"}};
  for (const auto& [value, bytes] : cases) EXPECT_EQ(ToHex(VarLength(value)), bytes) << value;
  EXPECT_THROW(VarLength(0x10000000), std::out_of_range);
  EXPECT_THROW(VarLength(-1), std::out_of_range);
}

TEST(MidiFile, AnUnreadableNoteSoundsAsNoteZeroForNoTime) {
  MelodyRecord record = Parsed("T:d=4,o=5,b=125:c");
  record.Notes = {NoteRecord{}};
  EXPECT_EQ(NotesAndEnd(record), "00 90 00 64 00 80 00 00 00 FF 2F 00");
}

// One note that cannot be converted empties the whole melody, even of the good c5 before it, yet
// the file is still made with its fixed parts and end of track.
TEST(MidiFile, NotesThatCannotBeConvertedAreLeftOutAsAWhole) {
  MelodyRecord record = Parsed("T:d=4,o=x,b=125:c5,d");  // the second note has octave x
  EXPECT_EQ(NotesAndEnd(record), "00 FF 2F 00");
  record = Parsed("T:d=4,o=12,b=125:c5,d");  // note 144 would read as a status byte
  EXPECT_EQ(NotesAndEnd(record), "00 FF 2F 00");
}

// Here there is no file at all, unlike for a bad note. A beat of 30000 gives the division 48125,
// above 32767, and instrument 200 is above the 127 a data byte can hold.
TEST(MidiFile, FixedPartsThatCannotBeBuiltFailTheWrite) {
  for (const char* rtttl : {"T:d=4,o=5,b=x:c", "T:d=4,o=5,b=0:c", "T:d=4,o=5,b=30000:c"}) {
    EXPECT_FALSE(MidiFileBytes(Parsed(rtttl))) << rtttl;
  }
  MelodyRecord record = Parsed("T:d=4,o=5,b=125:c");
  record.Instrument = NumberText(200L);
  EXPECT_FALSE(MidiFileBytes(record));
}

// Both numbers fit in 64 bits, but 12 times that octave or 385 times that beat does not.
TEST(MidiFile, ValuesBeyondTheWritersArithmeticFailTheWrite) {
  for (const char* rtttl : {"T:d=4,o=999999999999999999,b=125:c",
                            "T:d=4,o=5,b=6000000000000000000:c"}) {
    EXPECT_FALSE(MidiFileBytes(Parsed(rtttl))) << rtttl;
  }
}

TEST(MidiFile, ABufferKeptAcrossMelodiesHoldsOnlyTheLastFile) {
  MidiBytes buffer;
  ASSERT_TRUE(BuildMidiFile(Parsed(kSampleMelody), buffer));
  MelodyRecord shorter = Parsed("T:d=4,o=5,b=125:c,8p,e");
  ASSERT_TRUE(BuildMidiFile(shorter, buffer));
  EXPECT_EQ(ToHex(buffer), ToHex(MidiFileBytes(shorter).value()));
  // A failed build must empty the buffer, so that the previous melody's bytes are not taken for
  // its result.
  EXPECT_FALSE(BuildMidiFile(Parsed("T:d=4,o=5,b=x:c"), buffer));
  EXPECT_TRUE(buffer.empty());
}

// Record and buffer are shared by all rows, so a text or instrument carried over from the row
// before would show. The row after the refused 200 repeats the one before it and must give the
// same bytes.
TEST(MidiFile, EachFileHasTheCreditsVersionTextAndInstrumentOfItsRecord) {
  // One melody after another, each changing one field of the last.
  struct Case {
    const char* credits;
    const char* versionText;
    long instrument;
    const char* eventsBeforeTheNotes;  // nullptr: no file
  };
  const Case cases[] = {
      {"ab", "v1", 5, "00 FF 02 02 61 62 00 FF 03 02 76 31"},
      {"ac", "v1", 5, "00 FF 02 02 61 63 00 FF 03 02 76 31"},
      {"ac", "v2", 5, "00 FF 02 02 61 63 00 FF 03 02 76 32"},
      {"ac", "v2", 6, "00 FF 02 02 61 63 00 FF 03 02 76 32"},
      {"ac", "v2", 200, nullptr},
      {"ac", "v2", 6, "00 FF 02 02 61 63 00 FF 03 02 76 32"},
      {"ac", "v", 6, "00 FF 02 02 61 63 00 FF 03 01 76"},
  };
  MelodyRecord record = Parsed("T:d=4,o=5,b=125:c");
  MidiBytes file;
  for (const Case& c : cases) {
    record.Credits = c.credits;
    record.VersionText = c.versionText;
    record.Instrument = NumberText(c.instrument);
    ASSERT_EQ(BuildMidiFile(record, file), c.eventsBeforeTheNotes != nullptr) << c.instrument;
    if (file.empty()) continue;
    char program[3];
    std::snprintf(program, sizeof program, "%02lX", c.instrument);
    // Leaves out the 22 bytes before the events and the last 12: 8 for the one note and 4 for the
    // end of track.
    EXPECT_EQ(ToHex(file.substr(22, file.size() - 22 - 12)),
              std::string(c.eventsBeforeTheNotes) + " 00 B0 07 7F 00 FF 51 03 4C 4B 40 00 C0 " + program)
        << c.credits << " " << c.versionText << " " << c.instrument;
  }
}

class MidiWriteTest : public ::testing::Test {
 protected:
  void SetUp() override { folder_ = testing::MakeTempFolder("tv-midi"); }
  void TearDown() override { fs::remove_all(folder_); }
  fs::path folder_;
};

TEST_F(MidiWriteTest, ReplacesAnExistingFileWhole) {
  MelodyRecord record = Parsed("T:d=4,o=5,b=125:c,d");
  record.OutputFile = folder_ / "tema.mid";
  // Longer than the new file, so bytes left over from the old one would show at the end.
  std::ofstream(record.OutputFile) << std::string(5000, 'x');
  ASSERT_FALSE(WriteMidiFile(record));
  EXPECT_EQ(Slurp(record.OutputFile), MidiFileBytes(record).value());
}

TEST_F(MidiWriteTest, AFailedWriteLeavesTheOldFileAndNoDebris) {
  MelodyRecord record = Parsed("T:d=4,o=5,b=x:c");
  record.OutputFile = folder_ / "tema.mid";
  std::ofstream(record.OutputFile) << "antiguo";
  EXPECT_TRUE(WriteMidiFile(record));
  EXPECT_EQ(Slurp(record.OutputFile), "antiguo");

  record = Parsed("T:d=4,o=5,b=125:c");
  record.OutputFile = folder_ / "no-existe" / "tema.mid";
  EXPECT_TRUE(WriteMidiFile(record));
  // The one entry is tema.mid from the first half; a temporary file left by either failure would
  // make it two.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}

TEST_F(MidiWriteTest, ALinkPlantedAtTheNameDoesNotRedirectTheWrite) {
  fs::path victim = folder_ / "victim";
  std::ofstream(victim) << "intacto";
  MelodyRecord record = Parsed("T:d=4,o=5,b=125:c");
  record.OutputFile = folder_ / "rtlTmpFile.mid";
  fs::create_symlink(victim, record.OutputFile);
  ASSERT_FALSE(WriteMidiFile(record));
  EXPECT_EQ(Slurp(victim), "intacto");
  // Reading through a link would give the right bytes too, so the name itself is checked: it must
  // now be a file of its own.
  EXPECT_FALSE(fs::is_symlink(record.OutputFile));
  EXPECT_EQ(Slurp(record.OutputFile), MidiFileBytes(record).value());
}

}  // namespace
}  // namespace tv
