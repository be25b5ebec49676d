/*
 * Checks that the seed melodies in the data folder load without problems and are well-formed
 * RTTTL, and that files breaking the upload rules are left out. The first test splits each melody
 * at its two colons and matches header and notes against the patterns, after restoring the sharps.
 * The second loads a throwaway folder with one good file and two bad ones.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "seed_loader.h"
#include "support/run_program.h"
#include "core/text_encoding.h"

namespace tv::server {
namespace {

namespace fs = std::filesystem;

// The search resumes at the # just written, which cannot form the token again, so the loop ends.
// The 7 is the token's length: 8cnez6vrn6 becomes 8c#6.
std::string Unescaped(std::string text) {
  for (std::size_t pos = text.find("nez6vrn"); pos != std::string::npos; pos = text.find("nez6vrn", pos)) {
    text.replace(pos, 7, "#");
  }
  return text;
}

// The shape of every note the starter melodies use: duration, note, sharp,
// dot, octave, with the dot before the octave as the parser reads it.
const std::regex kNote("(1|2|4|8|16|32)?([a-g]#?\\.?[4-7]?|p)");
const std::regex kHeader("d=(1|2|4|8|16|32),o=[4-7],b=[0-9]{2,3}");

TEST(SeedCatalogue, HoldsAtLeastFortyWellFormedMelodies) {
  const SeedCatalogue seed = ReadSeedCatalogue(fs::path(TV_SOURCE_DATA_DIR) / "catalogo");
  // front() is evaluated only when the check fails, so it is not called on an empty list.
  EXPECT_TRUE(seed.problems.empty()) << seed.problems.front();
  EXPECT_GE(seed.melodies.size(), 40u);
  for (const StoredMelody& melody : seed.melodies) {
    SCOPED_TRACE(melody.file_name);
    const std::string text = Unescaped(melody.text);
    // The number is the length of the text, as for an upload from the program.
    EXPECT_EQ(melody.file_name, melody.name + "." + std::to_string(CountUtf8Chars(text).value_or(0)));
    const std::size_t first = text.find(':');
    const std::size_t second = text.find(':', first + 1);
    // This covers both colons: without a first one, first + 1 wraps to 0 and the second search
    // finds nothing either.
    ASSERT_NE(second, std::string::npos);
    EXPECT_EQ(melody.title, text.substr(0, first));
    EXPECT_TRUE(std::regex_match(text.substr(first + 1, second - first - 1), kHeader));
    std::size_t notes = 0;
    std::stringstream list(text.substr(second + 1));
    for (std::string note; std::getline(list, note, ',');) {
      EXPECT_TRUE(std::regex_match(note, kNote)) << note;
      // A rest such as 8p ends in p and does not count as a sounding note.
      notes += note.back() == 'p' ? 0 : 1;
    }
    EXPECT_GE(notes, 15u);
    EXPECT_LE(notes, 60u);
  }
}

TEST(SeedCatalogue, LeavesOutFilesThatFailTheUploadRules) {
  const fs::path folder = tv::testing::MakeTempFolder("tv-seed");
  std::ofstream(folder / "bueno.22") << "bueno:d=4,o=5,b=125:c\r\nresto ignorado\r\n";
  std::ofstream(folder / "malo.5") << "sin cabecera\r\n";
  std::ofstream(folder / "sin_numero") << "x:d=4,o=5,b=125:c\r\n";
  const SeedCatalogue seed = ReadSeedCatalogue(folder);
  // The folder goes before the assertions, because a failing ASSERT leaves the test at once.
  fs::remove_all(folder);
  ASSERT_EQ(seed.melodies.size(), 1u);
  EXPECT_EQ(seed.melodies[0].file_name, "bueno.22");
  EXPECT_EQ(seed.melodies[0].text, "bueno:d=4,o=5,b=125:c");
  EXPECT_EQ(seed.problems.size(), 2u);
}

}  // namespace
}  // namespace tv::server
