/*
 * Sends melodies through the ring tone encoder and back through the importer, then compares both
 * ends as NotesOf values, so another spelling of the same notes, such as other defaults in the
 * header, still counts as equal. EncodeText and ImportedText are the two halves of that trip and
 * check each step as they go. The gammu tests swap one half for the external program, with files
 * in a temporary folder between the two.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "formats/smart_messaging.h"
#include "importers/importer.h"
#include "melody_notes.h"
#include "support/run_program.h"

namespace tv {
namespace {

using testing::NotesOf;

// Sharps, dots, pauses, every duration a ring tone has and its four octaves.
const char* const kMelodies[] = {
    "Tema:d=4,o=5,b=125:c,8d#.,16p,2g6,32a4,1b7,e.",
    "Escala:d=8,o=4,b=63:c,c#,d,d#,e,f,f#,g,g#,a,a#,b,c5,c#5,d5,d#5,e5,f5,f#5,g5,g#5,a5,a#5,b5",
    "Largos:d=1,o=6,b=250:c,2d.,4p.,8e.,16f.,32g.,a#7,4p",
    "Cortos:d=32,o=7,b=900:c,d,e,f,g,p,a,b,16c,8p",
    "Lento:d=2,o=4,b=25:a,b,p,c5",
};

std::string EncodeText(const std::string& rtttl) {
  MelodyRecord record;
  InitMelodyRecord(record, "");
  record.Rtttl = rtttl;
  // The parse has to be checked here: NotesOf gives nullopt for a text that does not parse, and
  // two nullopts compare equal.
  EXPECT_EQ(ParseRtttl(record), 0);
  // Starts at -1 so that the check for 0 below also shows that EncodeOtt has set it.
  int moved = -1;
  std::optional<std::string> bytes = EncodeOtt(record, moved);
  EXPECT_TRUE(bytes);
  EXPECT_EQ(moved, 0);
  return bytes.value_or("");
}

// NotesOf compares titles too, and no melody here is called "fichero", so the title has to come
// from the bytes and not from this argument.
std::string ImportedText(const std::string& bytes) {
  ImportReading reading = ReadOttFile(bytes, "fichero", {});
  EXPECT_TRUE(reading.rtttl) << reading.error;
  return reading.rtttl.value_or("");
}

TEST(SmartMessaging, OurRingToneReadsBackIntoTheSameNotes) {
  for (const char* melody : kMelodies) {
    EXPECT_EQ(NotesOf(ImportedText(EncodeText(melody))), NotesOf(melody)) << melody;
  }
}

TEST(SmartMessaging, ALongMelodyTakesSeveralPatternsAndKeepsEveryNote) {
  std::string melody = "Larga:d=16,o=5,b=160:";
  // Gives a#5 for even i and c6 for odd, so neighbouring notes differ in both pitch and octave and
  // a slip by one note shows.
  for (int i = 0; i < 700; ++i) melody += i % 2 ? "c6," : "a#,";
  melody.pop_back();
  EXPECT_EQ(NotesOf(ImportedText(EncodeText(melody))), NotesOf(melody));
}

TEST(SmartMessaging, OctavesOutsideTheRingTonesAreMovedAndCounted) {
  MelodyRecord record;
  InitMelodyRecord(record, "");
  record.Rtttl = "Fuera:d=4,o=5,b=125:c3,d,e8,p";
  ASSERT_EQ(ParseRtttl(record), 0);
  int moved = 0;
  std::optional<std::string> bytes = EncodeOtt(record, moved);
  ASSERT_TRUE(bytes);
  // c3 goes up to c4 and e8 down to e7; d in octave 5 stays and the pause has nothing to move,
  // hence 2.
  EXPECT_EQ(moved, 2);
  EXPECT_EQ(NotesOf(ImportedText(*bytes)), NotesOf("Fuera:d=4,o=5,b=125:c4,d,e7,p"));
}

TEST(SmartMessaging, BytesThatAreNoRingToneAreRefusedWithAReason) {
  std::string good = EncodeText(kMelodies[0]);
  struct Case {
    std::string bytes;
    const char* reason;
  } cases[] = {
      {"", "no es un tono de llamada de Nokia (Smart Messaging)"},
      {"MThd\0\0\0\6", "no es un tono de llamada de Nokia (Smart Messaging)"},
      {good.substr(0, good.size() / 2), "el tono de llamada está incompleto"},
      {good.substr(0, 3), "el tono de llamada está incompleto"},
  };
  for (const Case& c : cases) {
    ImportReading reading = ReadOttFile(c.bytes, "x", {});
    EXPECT_FALSE(reading.rtttl);
    EXPECT_EQ(reading.error, c.reason);
  }
}

// Debian's gammu reads and writes the same ring tones: each side must read
// the other's file into the same notes.
class GammuPeer : public ::testing::Test {
 protected:
  void SetUp() override { folder_ = tv::testing::MakeTempFolder("tv-ott"); }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::string Gammu(const std::string& from, const std::string& to) {
    tv::testing::ProgramRun run = tv::testing::RunProgram("/usr/bin/gammu", {"copyringtone", from, to});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return run.out;
  }
  std::string Write(const std::string& name, const std::string& bytes) {
    std::string path = folder_ + "/" + name;
    // The unnamed stream is closed at the end of this statement, so the bytes are in the file
    // before another program opens it.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  // gammu writes B as "h" and adds a style field that RTTTL readers skip.
  static std::string GammuRtttl(std::string text) {
    text = std::regex_replace(text, std::regex(",s=[A-Z]"), "");
    // Replaces each h in the whole text, title included, so a title in kMelodies must not contain
    // one.
    text = std::regex_replace(text, std::regex("h"), "b");
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
  }

  std::string folder_;
};

TEST_F(GammuPeer, ReadsOurRingTonesIntoTheSameNotes) {
  for (const char* melody : kMelodies) {
    std::string ott = Write("nuestro.ott", EncodeText(melody));
    Gammu(ott, folder_ + "/leido.txt");
    EXPECT_EQ(NotesOf(GammuRtttl(Read(folder_ + "/leido.txt"))), NotesOf(melody)) << melody;
  }
}

TEST_F(GammuPeer, ItsRingTonesReadIntoTheSameNotes) {
  for (const char* melody : kMelodies) {
    std::string text = Write("suyo.txt", std::string(melody) + "\n");
    Gammu(text, folder_ + "/suyo.ott");
    EXPECT_EQ(NotesOf(ImportedText(Read(folder_ + "/suyo.ott"))), NotesOf(melody)) << melody;
  }
}

}  // namespace
}  // namespace tv
