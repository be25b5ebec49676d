/*
 * Pins down which uploads CheckUpload accepts, what it stores for them and which reason it gives
 * for the others. The check returns a variant, a StoredMelody on success and an UploadRefusal
 * otherwise. Tests of accepted uploads open the melody side and compare its fields, while the
 * table of refusals goes through RefusalOf, so that accepted and refused rows fit one table.
 * MelodyOfLength supplies the texts on either side of the length limit, and the last test fixes
 * the Spanish wording of two messages.
 */
#include <gtest/gtest.h>

#include "upload_rules.h"

namespace tv::server {
namespace {

// The note part is 8c#6 with its sharp written as nez6vrn, the form in which the text is stored.
constexpr std::string_view kMelody = "tema:d=4,o=5,b=125:8cnez6vrn6";

// An accepted upload gives nullopt, which lets a table row state "no refusal" as an ordinary
// expected value.
std::optional<UploadRefusal> RefusalOf(std::string_view file_name, std::string_view contents) {
  const UploadCheck check = CheckUpload(file_name, contents);
  if (const auto* refusal = std::get_if<UploadRefusal>(&check)) {
    return *refusal;
  }
  return std::nullopt;
}

// A valid melody of exactly the given number of characters.
std::string MelodyOfLength(std::size_t length) {
  // These 21 characters are the shortest result, so a smaller length cannot be met. Each added
  // ",c" takes two more: for 4000, 1989 pairs reach 3999 and one character is still due; for 4001,
  // 1990 pairs fit exactly.
  std::string text = "largo:d=4,o=5,b=125:c";
  while (text.size() + 2 <= length) {
    text += ",c";
  }
  // An even length leaves one character over. An octave digit fills it and keeps the last note
  // readable, c becoming c6, where a lone comma would leave an empty note.
  if (text.size() < length) {
    text += "6";
  }
  return text;
}

TEST(CheckUpload, AcceptsTheClientsExampleAsSent) {
  const UploadCheck check = CheckUpload("tema.23", kMelody);
  ASSERT_TRUE(std::holds_alternative<StoredMelody>(check));
  const auto& melody = std::get<StoredMelody>(check);
  EXPECT_EQ(melody.file_name, "tema.23");
  EXPECT_EQ(melody.name, "tema");
  EXPECT_EQ(melody.title, "tema");
  EXPECT_EQ(melody.text, kMelody);
}

TEST(CheckUpload, StoresARawSharpEscaped) {
  const UploadCheck check = CheckUpload("tema.23", "tema:d=4,o=5,b=125:8c#6");
  ASSERT_TRUE(std::holds_alternative<StoredMelody>(check));
  EXPECT_EQ(std::get<StoredMelody>(check).text, kMelody);
}

// Only the bracket characters go, not the words between them, and an escaped sharp is turned back
// into "#" in the title, although the stored text keeps it escaped.
TEST(CheckUpload, TitleIsTheMelodysNameWithoutBrackets) {
  const struct {
    std::string contents;
    std::string title;
  } cases[] = {
      {"Mi (gran) tema:d=4,o=5,b=125:c", "Mi gran tema"},
      {"Fanez6vrn mayor:d=4,o=5,b=125:c", "Fa# mayor"},
      {" ( ) :d=4,o=5,b=125:c", "mi_tema"},  // nothing left: the file's name stands in
      {"Tema)498Falso (x:d=4,o=5,b=125:c", "Tema498Falso x"},
  };
  // The file name stays mi_tema.10 while the contents differ in length, so these rows also show
  // that the number is not held against the length of the text.
  for (const auto& c : cases) {
    const UploadCheck check = CheckUpload("mi_tema.10", c.contents);
    // Must stop the test on a refusal, because std::get throws when the variant holds the other
    // type.
    ASSERT_TRUE(std::holds_alternative<StoredMelody>(check)) << c.contents;
    EXPECT_EQ(std::get<StoredMelody>(check).title, c.title) << c.contents;
  }
}

TEST(CheckUpload, RefusesWhatTheCatalogueCannotServe) {
  const std::string long_text = MelodyOfLength(kMaxMelodyChars + 1);
  // A row with nullopt must be accepted. The name with a NUL inside gives its length, 8, since a
  // plain literal would end at "te" and test another name. The row starting with "ñ" has 4000
  // characters but 4001 bytes, so a limit counted in bytes would refuse it.
  const struct {
    std::string file_name;
    std::string contents;
    std::optional<UploadRefusal> refusal;
  } cases[] = {
      {"", std::string(kMelody), UploadRefusal::kMissingField},
      {"tema.23", "", UploadRefusal::kMissingField},
      // Plain file names only: letters, digits, "-", "_", blanks, one dot and a number.
      {"Canción de cuna-2_b.23", std::string(kMelody), std::nullopt},
      {"../tema.23", std::string(kMelody), UploadRefusal::kBadFileName},
      {"a/b.23", std::string(kMelody), UploadRefusal::kBadFileName},
      {"a\\b.23", std::string(kMelody), UploadRefusal::kBadFileName},
      {"-tema.23", std::string(kMelody), UploadRefusal::kBadFileName},
      {"te!ma.23", std::string(kMelody), UploadRefusal::kBadFileName},
      {"te'ma.23", std::string(kMelody), UploadRefusal::kBadFileName},
      {"tema", std::string(kMelody), UploadRefusal::kBadFileName},
      {"tema.", std::string(kMelody), UploadRefusal::kBadFileName},
      {".23", std::string(kMelody), UploadRefusal::kBadFileName},
      {"tema.2x", std::string(kMelody), UploadRefusal::kBadFileName},
      {"tema.1.2", std::string(kMelody), UploadRefusal::kBadFileName},
      {"tema.123456", std::string(kMelody), UploadRefusal::kBadFileName},
      {"tema.12345", std::string(kMelody), std::nullopt},
      {"tema.023", std::string(kMelody), UploadRefusal::kBadFileName},
      {"tema.0", std::string(kMelody), std::nullopt},
      {std::string("te\0ma.23", 8), std::string(kMelody), UploadRefusal::kBadFileName},
      // The client's own validity check.
      {"tema.14", "tema:d=4,o=5:c", UploadRefusal::kNotRtttl},
      {"tema.22", "tema:d=4,o=5,b=125:c&d", UploadRefusal::kNotRtttl},
      {"tema.22", "tema:d=4,o=5,b=125:c/d", UploadRefusal::kNotRtttl},
      {"tema.21", "tema:d=4,o=5,b=125:c?", UploadRefusal::kNotRtttl},
      {"tema.21", "tema:d=4,o=5,b=125:c'", UploadRefusal::kNotRtttl},
      {"tema.21", "tema:d=4,o=5,b=125:c\\", UploadRefusal::kNotRtttl},
      {"tema.21", "te.ma:d=4,o=5,b=125:c", UploadRefusal::kDotInName},
      {"tema.25", "te=m.a:d=4,o=5,b=125:c", UploadRefusal::kDotInName},
      {"tema.22", "tema:d=4,o=5,b=125:8c.", std::nullopt},
      // One line of UTF-8 text.
      {"tema.22", "tema:d=4,o=5,b=125:c\nd", UploadRefusal::kNotOneLine},
      {"tema.22", "tema:d=4,o=5,b=125:c\rd", UploadRefusal::kNotOneLine},
      {"tema.22", "tem\xE1:d=4,o=5,b=125:c", UploadRefusal::kNotOneLine},
      // At most 4000 characters, counted as characters.
      {"largo.4000", MelodyOfLength(kMaxMelodyChars), std::nullopt},
      {"largo.4001", long_text, UploadRefusal::kTooLong},
      {"largo.4000", "ñ" + MelodyOfLength(kMaxMelodyChars - 1), std::nullopt},
  };
  for (const auto& c : cases) {
    // Goes on after a mismatch so that one run reports every wrong row; the contents are cut to 40
    // bytes to keep the 4000-character texts out of the log.
    EXPECT_EQ(RefusalOf(c.file_name, c.contents), c.refusal) << c.file_name << " | " << c.contents.substr(0, 40);
  }
}

TEST(RefusalMessage, SaysWhatHappenedInSpanish) {
  EXPECT_EQ(RefusalMessage(UploadRefusal::kDuplicate, "tema.23"),
            "No se ha guardado la melodía: ya existe «tema.23» en el catálogo.");
  EXPECT_EQ(StoredMessage("tema.23"), "Melodía guardada en el catálogo como «tema.23». ¡Gracias!");
}

}  // namespace
}  // namespace tv::server
