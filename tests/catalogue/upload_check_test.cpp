/*
 * Checks what is decided about a melody before it is sent: the file name it would get, whether the
 * catalogue's list already has that name, and which refusal is reported first when several would
 * apply.
 */
#include <gtest/gtest.h>

#include "catalogue/upload.h"

namespace tv {
namespace {

TEST(UploadFileNameTest, NameDotLengthInCharacters) {
  // The name's five characters with the colon, 14 of settings and the four of 8c#6 make 23. In the
  // next line the accented letter counts once, though it takes two bytes.
  EXPECT_EQ(UploadFileName("tema", "tema:d=4,o=5,b=125:8c#6"), "tema.23");
  EXPECT_EQ(UploadFileName("canción", "canción:d=4,o=5,b=125:c"), "canción.23");
  EXPECT_EQ(RtttlUploadName("tema:d=4,o=5,b=125:c"), "tema");
  // Without a colon there is no name to take.
  EXPECT_EQ(RtttlUploadName("sin dos puntos"), "");
}

TEST(CheckUploadTest, ChecksComeInTheirOrder) {
  struct Case {
    std::string allMelodies;
    std::string name;
    std::string text;
    std::optional<UploadRefusal> refusal;
  };
  // The duplicate check looks for the name made from name and length anywhere in the list. The
  // text with the sharp has 23 characters and would have 29 once escaped, so tema.29 does not
  // collide. Likewise 17 characters before the notes and 106 after them give ab.123, which is
  // found inside xab.123, while the shorter melody gives ab.30 and passes.
  const Case cases[] = {
      {"", "tema", "tema:d=4,o=5,b=125:8c#6", std::nullopt},
      {"otro.5\ntema.23\n", "tema", "tema:d=4,o=5,b=125:8c#6", UploadRefusal::kDuplicate},
      // The length is taken before the sharp is escaped.
      {"tema.29\n", "tema", "tema:d=4,o=5,b=125:8c#6", std::nullopt},
      // A substring of a longer file name counts as existing.
      {"xab.123\n", "ab", "ab:d=4,o=5,b=125:c,d,e,f,g,a,b", std::nullopt},
      {"xab.123\n", "ab", "ab:d=4,o=5,b=125:" + std::string(106, 'c'), UploadRefusal::kDuplicate},
      // Existence is told before validity.
      {"tema.14\n", "tema", "tema:d=4,o=5:c", UploadRefusal::kDuplicate},
      {"", "tema", "tema:d=4,o=5:c", UploadRefusal::kNotRtttl},
      {"", "tema", "tema:d=4,o=5,b=125:c&d", UploadRefusal::kNotRtttl},
      {"", "tema", "tema:d=4,o=5,b=125:c?d", UploadRefusal::kNotRtttl},
      {"", "te'ma", "te'ma:d=4,o=5,b=125:c", UploadRefusal::kNotRtttl},
      {"", "", "d=4,o=5,b=125 c", UploadRefusal::kNotRtttl},
      {"", "te.ma", "te.ma:d=4,o=5,b=125:c", UploadRefusal::kDotInName},
      {"", "tema", "tema:d=4,o=5,b=125:8c.", std::nullopt},
      // Then whatever else the catalogue would refuse.
      {"", "Tema (2)", "Tema (2):d=4,o=5,b=125:c", UploadRefusal::kBadFileName},
      {"", "Tema+", "Tema+:d=4,o=5,b=125:c", UploadRefusal::kBadFileName},
      {"", "tema", "tema:d=4,o=5,b=125:c,,d", UploadRefusal::kUnreadable},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CheckUpload(c.allMelodies, c.name, c.text), c.refusal) << c.text;
  }
}

TEST(CheckUploadTest, RefusalNamesTheMelody) {
  EXPECT_EQ(NotRtttlMessage("tema"), "La melodia tema NO es una melodia RTTTL valida.");
  // The name is inserted as it is, so an empty one leaves two blanks in a row.
  EXPECT_EQ(NotRtttlMessage(""), "La melodia  NO es una melodia RTTTL valida.");
}

}  // namespace
}  // namespace tv
