/*
 * Checks the rules that decide whether an uploaded melody is stored, and the texts that tell the
 * outcome. CheckUploadRules yields either a StoredMelody or an UploadRefusal; the first tests look
 * inside the stored melody, and the table of refusals goes through RefusalOf. The order of the
 * rules is part of what is tested, since an upload may break several and only the first is
 * reported.
 */
#include <gtest/gtest.h>

#include "catalogue/protocol.h"

namespace tv {
namespace {

// The escaped form of 8c#6: the sharp is written as nez6vrn, which makes the text 29 characters
// long instead of 23.
constexpr std::string_view kMelody = "tema:d=4,o=5,b=125:8cnez6vrn6";

// Turns the variant into an optional so that a table can write an accepted upload as nullopt.
std::optional<UploadRefusal> RefusalOf(std::string_view file_name, std::string_view contents) {
  const UploadCheck check = CheckUploadRules(file_name, contents);
  if (const auto* refusal = std::get_if<UploadRefusal>(&check)) {
    return *refusal;
  }
  return std::nullopt;
}

// A valid melody of exactly the given number of characters.
std::string MelodyOfLength(std::size_t length) {
  // This start has 21 characters, so the length asked for must be at least that; a smaller one
  // still returns 21.
  std::string text = "largo:d=4,o=5,b=125:c";
  // Each turn adds a whole note of two characters, so the text ends at the length or one short of
  // it. For 4000 it stops at 3999; for 4001 it fits exactly.
  while (text.size() + 2 <= length) {
    text += ",c";
  }
  if (text.size() < length) {
    // An octave digit fills the odd character and leaves the last note valid.
    text += "6";
  }
  return text;
}

TEST(CheckUploadRules, StoresTheMelodyAsSentWithItsSharpsEscaped) {
  // A sharp sent escaped and one sent as "#" must end up as the same stored text. Both go under
  // tema.23 although the first text has 29 characters, so the number in the file name is not held
  // against the length.
  for (const std::string_view sent : {kMelody, std::string_view("tema:d=4,o=5,b=125:8c#6")}) {
    const UploadCheck check = CheckUploadRules("tema.23", sent);
    // Has to be an ASSERT: std::get below throws when the variant holds a refusal.
    ASSERT_TRUE(std::holds_alternative<StoredMelody>(check)) << sent;
    const auto& melody = std::get<StoredMelody>(check);
    EXPECT_EQ(melody.file_name, "tema.23");
    EXPECT_EQ(melody.name, "tema");
    EXPECT_EQ(melody.title, "tema");
    EXPECT_EQ(melody.text, kMelody);
  }
}

TEST(CheckUploadRules, TitleIsTheMelodysNameWithItsSharpsAndWithoutBlanksAround) {
  const struct {
    std::string contents;
    std::string title;
  } cases[] = {
      {"Mi gran tema:d=4,o=5,b=125:c", "Mi gran tema"},
      {"Fanez6vrn mayor:d=4,o=5,b=125:c", "Fa# mayor"},
      {"  Dos  blancos :d=4,o=5,b=125:c", "Dos  blancos"},
  };
  for (const auto& c : cases) {
    // The file name is the same for all rows, so the differing titles can only come from the
    // contents. The escaped sharp turns back into "#", and blanks are trimmed at the ends but kept
    // inside.
    const UploadCheck check = CheckUploadRules("mi_tema.10", c.contents);
    ASSERT_TRUE(std::holds_alternative<StoredMelody>(check)) << c.contents;
    EXPECT_EQ(std::get<StoredMelody>(check).title, c.title) << c.contents;
  }
}

// Rows that break two rules fix the order. A file name such as ../tema.23 is no plain name either,
// yet the validity check comes before it and answers kNotRtttl.
TEST(CheckUploadRules, RefusesWhatTheProgramCouldNotListOrReadInTheirOrder) {
  // The table's fields are std::string, which a string_view does not convert to implicitly.
  const std::string kText(kMelody);
  // Some rows turn on how text is counted or built. "ñ" before 3999 characters makes 4001 bytes
  // but 4000 characters, so it passes. The lone byte E1 is not valid UTF-8. The name with a zero
  // byte is given its length of 8, because a plain literal would end at "te". A number of five
  // digits is accepted and one of six is refused.
  const struct {
    std::string file_name;
    std::string contents;
    std::optional<UploadRefusal> refusal;
  } cases[] = {
      // The program's own validity check comes first, then its dot rule.
      {"tema.23", "", UploadRefusal::kNotRtttl},
      {"tema.14", "tema:d=4,o=5:c", UploadRefusal::kNotRtttl},
      {"tema.22", "tema:d=4,o=5,b=125:c&d", UploadRefusal::kNotRtttl},
      {"tema.22", "tema:d=4,o=5,b=125:c/d", UploadRefusal::kNotRtttl},
      {"tema.21", "tema:d=4,o=5,b=125:c?", UploadRefusal::kNotRtttl},
      {"tema.21", "tema:d=4,o=5,b=125:c'", UploadRefusal::kNotRtttl},
      {"tema.21", "tema:d=4,o=5,b=125:c\\", UploadRefusal::kNotRtttl},
      {"te'ma.23", kText, UploadRefusal::kNotRtttl},
      {"tema.21", "te.ma:d=4,o=5,b=125:c", UploadRefusal::kDotInName},
      {"tema.21", "a=b.c:d=4,o=5,b=125:c", UploadRefusal::kDotInName},  // the dot would end the title
      {"tema.22", "tema:d=4,o=5,b=125:8c.", std::nullopt},
      // One line of UTF-8 text of at most 4000 characters, counted as characters.
      {"tema.22", "tema:d=4,o=5,b=125:c\nd", UploadRefusal::kNotOneLine},
      {"tema.22", "tema:d=4,o=5,b=125:c\rd", UploadRefusal::kNotOneLine},
      {"tema.22", "tem\xE1:d=4,o=5,b=125:c", UploadRefusal::kNotOneLine},
      {"largo.4000", MelodyOfLength(kMaxMelodyChars), std::nullopt},
      {"largo.4001", MelodyOfLength(kMaxMelodyChars + 1), UploadRefusal::kTooLong},
      {"largo.4000", "ñ" + MelodyOfLength(kMaxMelodyChars - 1), std::nullopt},
      // Plain file names only: letters, digits, "-", "_", blanks, one dot and a number.
      {"Canción de cuna-2_b.23", kText, std::nullopt},
      {"", kText, UploadRefusal::kBadFileName},
      {"../tema.23", kText, UploadRefusal::kNotRtttl},  // the program's check refuses "/" and "\\"
      {"a\\b.23", kText, UploadRefusal::kNotRtttl},
      {"-tema.23", kText, UploadRefusal::kBadFileName},
      {"te!ma.23", kText, UploadRefusal::kBadFileName},
      {"Tema (2).23", kText, UploadRefusal::kBadFileName},
      {"tema", kText, UploadRefusal::kBadFileName},
      {"tema.", kText, UploadRefusal::kBadFileName},
      {".23", kText, UploadRefusal::kBadFileName},
      {"tema.2x", kText, UploadRefusal::kBadFileName},
      {"tema.1.2", kText, UploadRefusal::kBadFileName},
      {"tema.123456", kText, UploadRefusal::kBadFileName},
      {"tema.023", kText, UploadRefusal::kBadFileName},  // the list would read it back as 23
      {"tema.12345", kText, std::nullopt},
      {std::string("te\0ma.23", 8), kText, UploadRefusal::kBadFileName},
      // A bracket in the name would end the title of a list entry.
      {"blancos.33", "Dos  (blancos:d=4,o=5,b=100:c,d,e", UploadRefusal::kBracketInName},
      {"tema.23", "Tema)498:d=4,o=5,b=125:c", UploadRefusal::kBracketInName},
      // What the program's parser cannot read.
      {"tema.23", ":d=4,o=5,b=125:c", UploadRefusal::kUnreadable},
      {"tema.23", "tema:d=4,o=5,b=125,c", UploadRefusal::kUnreadable},
      {"tema.23", "tema:d=4,o=5,b=125:c,,d", UploadRefusal::kUnreadable},
  };
  for (const auto& c : cases) {
    // Only the first 40 characters go into the failure message, since some rows hold about 4000.
    EXPECT_EQ(RefusalOf(c.file_name, c.contents), c.refusal) << c.file_name << " | " << c.contents.substr(0, 40);
  }
}

// The melody's name in a message comes from the file name without its last dot and number, so
// mi.tema.12 gives mi.tema. The contents matter for kUnreadable, where they decide which reason is
// told.
TEST(UploadRefusalMessage, TellsTheProgramsOwnTextsAndWhatElseWasWrong) {
  const struct {
    UploadRefusal refusal;
    std::string file_name;
    std::string contents;
    std::string message;
  } cases[] = {
      {UploadRefusal::kNotRtttl, "mi.tema.12", "x", "La melodia mi.tema NO es una melodia RTTTL valida."},
      {UploadRefusal::kDotInName, "tema.1", "", "La melodia NO se ha subido, pues no puede contener puntos en su nombre."},
      {UploadRefusal::kDuplicate, "tema.23", "", "La melodia NO se ha subido, pues ya existia en nuestro servidor."},
      {UploadRefusal::kTooLong, "tema.4001", "", "La melodia NO se ha subido, pues tiene más de 4000 caracteres."},
      {UploadRefusal::kBracketInName, "tema.9", "", "La melodia NO se ha subido, pues no puede contener paréntesis en su nombre."},
      {UploadRefusal::kUnreadable, "tema.23", "tema:d=4,o=5,b=125:c,,d",
       "La melodia NO se ha subido, pues no se puede leer su nota número 3."},
      {UploadRefusal::kUnreadable, "tema.22", ":d=4,o=5,b=125:c#",
       "La melodia NO se ha subido, pues no tiene nombre antes de los dos puntos."},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(UploadRefusalMessage(c.refusal, c.file_name, c.contents), c.message);
  }
  // Looks only for the quoted file name, so the rest of this message can be reworded without
  // breaking the test.
  EXPECT_NE(UploadRefusalMessage(UploadRefusal::kBadFileName, "Tema (2).8", "").find("«Tema (2).8»"),
            std::string::npos);
  EXPECT_EQ(StoredMessage("tema.23"), "Melodía guardada en el catálogo como «tema.23». ¡Gracias!");
}

}  // namespace
}  // namespace tv
