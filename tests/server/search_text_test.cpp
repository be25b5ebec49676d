/*
 * Checks how text is folded for the search, so that case and accents do not matter, and how a
 * query is split into folded words.
 */
#include <gtest/gtest.h>

#include "search_text.h"

namespace tv::server {
namespace {

TEST(FoldForSearch, DropsCaseAndSpanishAccents) {
  const struct {
    std::string text;
    std::string folded;
  } cases[] = {
      {"Himno de la ALEGRÍA", "himno de la alegria"},
      {"ÁÉÍÓÚ áéíóú", "aeiou aeiou"},
      {"Ñandú", "nandu"},
      {"Pingüino Ü", "pinguino u"},
      {"Çà È ô", "ca e o"},
      {"tonenez6vrn#", "tonenez6vrn#"},
      {"日本 Ωmega", "日本 Ωmega"},  // outside Latin-1 only ASCII case folds
      {"caf\xE9", "cafe"},          // a Windows-1252 byte reads as Latin-1
  };
  // In the last row, 0xE9 is not valid UTF-8 at the end of the text, so it is read as é and folds
  // to e.
  for (const auto& c : cases) {
    EXPECT_EQ(FoldForSearch(c.text), c.folded) << c.text;
  }
}

TEST(SearchWords, SplitsOnBlanksAndFolds) {
  // Runs of blanks and tabs give no empty words.
  EXPECT_EQ(SearchWords("  Para\tELISA  "), (std::vector<std::string>{"para", "elisa"}));
  EXPECT_EQ(SearchWords("canción"), (std::vector<std::string>{"cancion"}));
  EXPECT_TRUE(SearchWords("").empty());
  EXPECT_TRUE(SearchWords(" \t ").empty());
}

}  // namespace
}  // namespace tv::server
