/*
 * Checks the bytes of Kyocera KWS files, first in memory through KwsFileBytes and finally on disk
 * through WriteKwsFile, along with the note numbers and bit helpers. Melodies are parsed from text
 * and the bytes compared as spaced hex, where each byte takes three characters.
 */
#include "formats/kyocera_kws.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/bit_helpers.h"
#include "core/rtttl_parser.h"
#include "support/hex_bytes.h"
#include "support/parsed_melody.h"
#include "support/run_program.h"

namespace tv {
namespace {

using testing::Hex;
using testing::Parsed;
using testing::ToHex;

// "fallo" stands for an empty optional, so failures can be compared like other results.
std::string Kws(const std::string& rtttl, int baseOctave) {
  std::optional<std::string> bytes = KwsFileBytes(Parsed(rtttl), baseOctave);
  return bytes ? ToHex(*bytes) : "fallo";
}

TEST(KwsFile, WorkedExample) {
  // Four mark bytes, a two-byte entry count, four bytes per entry, and the mark again. The two
  // equal notes need a short silent entry, 00 00 08 00, between them, so three notes make 4
  // entries and 26 bytes. A quarter is 500 = 0x1F4, stored as F4 xor 02 = F6, then 01.
  EXPECT_EQ(Kws("T:d=4,o=5,b=125:4c5,4c5,8p", 5),
            "E5 FF FF FF 04 00 01 04 F6 01 00 00 08 00 01 04 F6 01 00 00 FA 00 E5 FF FF FF");
}

TEST(KwsFile, RepeatsAreSeparatedOnlyInTheSameOctave) {
  // c5 then c6: no separator; d6 d6: one; two pauses in a row count too.
  EXPECT_EQ(Kws("T:d=4,o=5,b=125:c5,c6,d6,d6,8p,8p", 5),
            "D5 FF FF FF 08 00 "
            "01 04 F6 01 0D 04 F6 01 0F 04 F6 01 00 00 08 00 0F 04 F6 01 "
            "00 00 FA 00 00 00 08 00 00 00 FA 00 D5 FF FF FF");
}

TEST(KwsFile, WithoutRepeatsTheSizeIsFourPerNotePlusTen) {
  std::string bytes = KwsFileBytes(Parsed("T:d=4,o=5,b=125:c,d,e,f,g"), 5).value();
  EXPECT_EQ(bytes.size(), 4U * 5 + 10);
  EXPECT_EQ(bytes.substr(0, 4), bytes.substr(bytes.size() - 4));
}

TEST(KwsFile, OctavesFoldOntoThePhonesThree) {
  // Below and at the base: phone octave 4; base + 1: 5; anything higher: 6.
  EXPECT_EQ(Kws("T:d=4,o=5,b=125:a3,a5,a6,a8", 5).substr(18, 47),
            "0A 04 F6 01 0A 04 F6 01 16 04 F6 01 22 04 F6 01");
}

TEST(KwsFile, LengthBytes) {
  const std::pair<const char*, const char*> cases[] = {
      {"T:d=4,o=5,b=125:4c.", "EA 02"},   // 750 = 0x2EE: EE xor 04, then 02
      {"T:d=4,o=5,b=125:8c", "FA 00"},    // 250, below 256: as is
      {"T:d=4,o=5,b=125:1c.", "AE 0B"},   // 3000 = 0xBB8: B8 xor 16, then 0B
      {"T:d=4,o=5,b=125:64c", "00 00"},   // no nominal length
  };
  // The first entry starts at character 18, so its last two bytes, the length, start at 24.
  for (const auto& [rtttl, bytes] : cases) EXPECT_EQ(Kws(rtttl, 5).substr(24, 5), bytes) << rtttl;
}

TEST(KwsFile, EntryCountsAbove127UseTheSecondByte) {
  // Alternating c and d avoids separator entries, which would raise the count.
  std::string notes;
  for (int i = 0; i < 100; ++i) notes += "c,d,";  // 200 entries, no repeats
  std::string bytes = KwsFileBytes(Parsed("T:d=4,o=5,b=125:" + notes + "e"), 5).value();
  EXPECT_EQ(ToHex(bytes.substr(4, 2)), "49 01");  // 201 = 128 + 73
  EXPECT_EQ(bytes.size(), 4U * 201 + 10);
}

TEST(KwsFile, ValuesThatCannotBeConvertedFail) {
  EXPECT_EQ(Kws("T:d=4,o=5,b=x:c", 5), "fallo");
  EXPECT_EQ(Kws("T:d=4,o=5,b=0:c", 5), "fallo");
  EXPECT_EQ(Kws("T:d=4,o=y,b=125:c", 5), "fallo");
  EXPECT_EQ(Kws("T:d=4,o=5,b=3:1c.", 5), "fallo");  // 125000: too long for two bytes
}

TEST(KwsFile, NoteNumbers) {
  // Numbers run from 1 to 12 in octave 4 and rise by 12 per octave, so c#5 is 2 + 12 = 14. An
  // unknown name counts as 0 within its octave, and a pause gives -1.
  EXPECT_EQ(NoteNumber("c", 4), 1);
  EXPECT_EQ(NoteNumber("b", 4), 12);
  EXPECT_EQ(NoteNumber("c#", 5), 14);
  EXPECT_EQ(NoteNumber("b", 6), 36);
  EXPECT_EQ(NoteNumber("x", 5), 12);
  EXPECT_EQ(NoteNumber("p", 5), -1);
}

TEST(BitHelpers, ShiftsAndDigitTexts) {
  // A shift by zero or a negative count returns the value unchanged. Hex text has no leading
  // zeros, while binary text is padded to eight digits and grows beyond that for 256.
  EXPECT_EQ(ShiftLeft(5, 1), 10);
  EXPECT_EQ(ShiftLeft(3, 4), 48);
  EXPECT_EQ(ShiftLeft(7, 0), 7);
  EXPECT_EQ(ShiftLeft(7, -2), 7);
  EXPECT_EQ(ShiftRight(0x1F4, 8), 1);
  EXPECT_EQ(BinaryToHex("00000011"), "3");
  EXPECT_EQ(BinaryToHex("11111010"), "FA");
  EXPECT_EQ(BinaryToHex("00000000"), "0");
  EXPECT_THROW(BinaryToHex("0102"), NotANumber);
  EXPECT_EQ(NumberToBinary(5), "00000101");
  EXPECT_EQ(NumberToBinary(0), "00000000");
  EXPECT_EQ(NumberToBinary(256), "100000000");
}

TEST(KwsFile, WritesReplacingOrFailsLeavingNothing) {
  std::string folder = testing::MakeTempFolder("tv-kws");
  MelodyRecord record = Parsed("T:d=4,o=5,b=125:4c5,4c5,8p");
  record.OutputFile = folder + "/tema.kws";
  // The old content is longer than the 26 bytes to be written, so a write that did not truncate
  // would leave visible remains.
  std::ofstream(record.OutputFile) << std::string(100, 'x');
  EXPECT_EQ(WriteKwsFile(record, 5), 0);
  std::ifstream in(record.OutputFile, std::ios::binary);
  std::stringstream written;
  written << in.rdbuf();
  EXPECT_EQ(written.str(), KwsFileBytes(record, 5).value());

  record.OutputFile = folder + "/no-existe/tema.kws";
  EXPECT_EQ(WriteKwsFile(record, 5), -1);
  // The one entry is tema.kws from the first write; the failed one must not add a file or the
  // missing folder.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder),
                          std::filesystem::directory_iterator()),
            1);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace tv
