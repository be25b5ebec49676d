/*
 * Checks the name under which a melody is uploaded and the reasons for refusing it before it is
 * sent. CheckUpload() gives nullopt when there is nothing to refuse.
 */
#include <gtest/gtest.h>

#include "catalogue/upload.h"

namespace tv {
namespace {

TEST(UploadFileNameTest, NameDotLengthInCharacters) {
  // "tema:" has 5 characters, "d=4," and "o=5," 4 each, "b=125:" 6 and "8c#6" 4, which makes 23.
  // The "canción" text also has 23 characters but 24 bytes, so it shows that characters are
  // counted.
  EXPECT_EQ(UploadFileName("tema", "tema:d=4,o=5,b=125:8c#6"), "tema.23");
  EXPECT_EQ(UploadFileName("canción", "canción:d=4,o=5,b=125:c"), "canción.23");
  EXPECT_EQ(RtttlUploadName("tema:d=4,o=5,b=125:c"), "tema");
  EXPECT_EQ(RtttlUploadName("sin dos puntos"), "");
}

TEST(CheckUploadTest, ChecksComeInTheirOrder) {
  struct Case {
    std::string allMelodies;
    std::string name;
    std::string text;
    std::optional<UploadOutcome> refusal;
  };
  // In the pair with "xab.123", the first text has 30 characters, so "ab.30" is not found; the
  // second has 17 + 106 = 123, and "ab.123" lies inside "xab.123".
  const Case cases[] = {
      {"", "tema", "tema:d=4,o=5,b=125:8c#6", std::nullopt},
      {"otro.5\ntema.23\n", "tema", "tema:d=4,o=5,b=125:8c#6", UploadOutcome::Exists},
      // The length is taken before the sharp is escaped.
      {"tema.29\n", "tema", "tema:d=4,o=5,b=125:8c#6", std::nullopt},
      // A substring of a longer file name counts as existing.
      {"xab.123\n", "ab", "ab:d=4,o=5,b=125:c,d,e,f,g,a,b", std::nullopt},
      {"xab.123\n", "ab", "ab:d=4,o=5,b=125:" + std::string(106, 'c'), UploadOutcome::Exists},
      // Existence is told before validity.
      {"tema.14\n", "tema", "tema:d=4,o=5:c", UploadOutcome::Exists},
      {"", "tema", "tema:d=4,o=5:c", UploadOutcome::Invalid},
      {"", "tema", "tema:d=4,o=5,b=125:c&d", UploadOutcome::Invalid},
      {"", "tema", "tema:d=4,o=5,b=125:c?d", UploadOutcome::Invalid},
      {"", "te'ma", "te'ma:d=4,o=5,b=125:c", UploadOutcome::Invalid},
      {"", "", "d=4,o=5,b=125 c", UploadOutcome::Invalid},
      {"", "te.ma", "te.ma:d=4,o=5,b=125:c", UploadOutcome::DottedName},
      {"", "tema", "tema:d=4,o=5,b=125:8c.", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CheckUpload(c.allMelodies, c.name, c.text), c.refusal) << c.text;
  }
}

TEST(CheckUploadTest, RefusalNamesTheMelody) {
  EXPECT_EQ(NotRtttlMessage("tema"), "La melodia tema NO es una melodia RTTTL valida.");
  // An empty name leaves two spaces in a row in the message.
  EXPECT_EQ(NotRtttlMessage(""), "La melodia  NO es una melodia RTTTL valida.");
}

}  // namespace
}  // namespace tv
