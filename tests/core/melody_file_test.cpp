/*
 * Checks how a melody is stored and found again: the escape for sharps, the title taken from a
 * file's first line, the path built from an entry and its number, and the reading of that line.
 */
#include "core/melody_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace tv {
namespace {

TEST(SharpEscapeTest, RoundTrips) {
  EXPECT_EQ(EscapeSharps("a:d=4:c#,8d#6"), "a:d=4:cnez6vrn,8dnez6vrn6");
  EXPECT_EQ(UnescapeSharps("a:d=4:cnez6vrn,8dnez6vrn6"), "a:d=4:c#,8d#6");
  EXPECT_EQ(UnescapeSharps("Nez6vrn juh9hay"), "Nez6vrn juh9hay");  // exact match only
}

TEST(RepertoireTitleTest, ScansTheFirstLine) {
  struct Case {
    std::string line;
    std::string title;
  };
  // Without a colon the last character is dropped, so "abc" gives "ab" and "a" gives nothing.
  // Single blanks vanish.
  const Case cases[] = {
      {"Prueba:d=4,o=5,b=125:c", "Prueba"},
      {"Mi Tema:d=4,o=5,b=125:c", "MiTema"},
      {"abc", "ab"},
      {"", ""},
      {"a", ""},
      {"Dos  blancos:c", "Dos blancos"},  // of two blanks the second is kept
      {"Canción añeja:d=4:c", "Canciónañeja"},
      {"ñoño", "ñoñ"},  // characters, not bytes
  };
  for (const Case& c : cases) EXPECT_EQ(RepertoireTitle(c.line), c.title) << c.line;
}

// The name runs from after the first " (" up to a closing bracket at the very end. Without that
// last bracket the whole entry is used.
TEST(MelodyFilePathTest, FileNameComesFromTheEntryAndItsNumber) {
  EXPECT_EQ(MelodyFilePath("/casa", "Tema (abc)", 12), "/casa/melodias/abc.12");
  EXPECT_EQ(MelodyFilePath("/casa", "Tema", 7), "/casa/melodias/Tema.7");
  EXPECT_EQ(MelodyFilePath("/casa", "Tema (abc", 7), "/casa/melodias/Tema (abc.7");
  EXPECT_EQ(MelodyFilePath("/casa", "Un (dos) (tres)", 1), "/casa/melodias/dos) (tres.1");
}

TEST(ReadFirstLineTest, ReadsOneLineAndOlderWindowsText) {
  auto dir = std::filesystem::temp_directory_path() / "tv-first-line";
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "crlf") << "Tema:d=4:c\r\nsegunda\r\n";
  // The lone byte F3 is not valid UTF-8 and is read as Latin-1 "ó".
  std::ofstream(dir / "latin1") << "Canci\xf3n:d=4:c\n";
  std::ofstream(dir / "empty");
  EXPECT_EQ(ReadFirstLine((dir / "crlf").string()), "Tema:d=4:c");
  EXPECT_EQ(ReadFirstLine((dir / "latin1").string()), "Canción:d=4:c");
  EXPECT_EQ(ReadFirstLine((dir / "empty").string()), "");
  // A missing file has no value, whereas an empty one gives an empty line.
  EXPECT_EQ(ReadFirstLine((dir / "missing").string()), std::nullopt);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace tv
