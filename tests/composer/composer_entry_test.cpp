/*
 * Tests the steps behind the composer box directly, without a process or a server: a name, a tempo
 * and composer notes go in, and an outcome comes back with either the RTTTL to upload or the
 * message box that refuses it. A warning about length travels in the caption and doesn't stop the
 * upload. The key filter for the tempo field is tested apart from these steps.
 */
#include "composer/composer_entry.h"

#include <gtest/gtest.h>

namespace tv {
namespace {

// The separator goes in front of all notes but the first, so the text has no comma at the end.
// Zero times gives an empty string.
std::string Repeat(const std::string& note, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += (i > 0 ? ", " : "") + note;
  return text;
}

TEST(ComposerEntry, BuildsTheRtttlWithTheBoxNameAndTypedTempo) {
  struct Case {
    std::string name;
    std::string tempo;
    std::string melody;
    std::string rtttl;
  };
  // The box name replaces a title in the melody, and the typed tempo wins over the one written
  // there: 90 is used, not 200. The tempo is copied as typed, so 040 keeps its zero. An empty
  // melody is accepted and gives a header without notes, and a rest written 16- becomes 16p.
  const Case cases[] = {
      {"Prueba", "125", "4f1, 8a1, 8.#a2", "Prueba:d=4,o=5,b=125:f,8a,8a#.6"},
      {"Nombre", "125", "Titulo:4f1", "Nombre:d=4,o=5,b=125:f"},
      {"Nombre", "90", "Titulo:Tempo=200:8c2 16-", "Nombre:d=4,o=5,b=90:8c6,16p"},
      {"Nombre", "125", "", "Nombre:d=4,o=5,b=125:"},
      {"Mi tono", "040", "c", "Mi tono:d=4,o=5,b=040:c"},
  };
  for (const Case& c : cases) {
    ComposerOutcome outcome = RunComposerSteps(c.name, c.tempo, c.melody);
    EXPECT_FALSE(outcome.Refusal.has_value()) << c.melody;
    EXPECT_EQ(outcome.PendingRtttl.value_or("<none>"), c.rtttl) << c.melody;
    // This text holds only the notes, which is everything after the last colon of the RTTTL. For
    // the empty melody that is an empty string.
    EXPECT_EQ(outcome.RtfText.value_or("<none>"), c.rtttl.substr(c.rtttl.rfind(':') + 1));
    EXPECT_EQ(outcome.Caption, "") << c.melody;
  }
}

TEST(ComposerEntry, MoreThanFiftyNotesOnlyWarns) {
  // Fifty is the last count without a warning; the next block adds one note to cross the limit.
  ComposerOutcome fifty = RunComposerSteps("Larga", "125", Repeat("8c2", 50));
  EXPECT_EQ(fifty.Caption, "");
  ASSERT_TRUE(fifty.PendingRtttl.has_value());

  ComposerOutcome fiftyOne = RunComposerSteps("Larga", "125", Repeat("8c2", 51));
  EXPECT_EQ(fiftyOne.Caption, "ADVERTENCIA: La melodia tiene mas de 50 notas.");
  ASSERT_TRUE(fiftyOne.PendingRtttl.has_value());
  // 20 characters of name and header and two notes of 4 each make the 28 compared here.
  EXPECT_EQ(fiftyOne.PendingRtttl->substr(0, 28), "Larga:d=4,o=5,b=125:8c6,8c6,");
  EXPECT_FALSE(fiftyOne.Refusal.has_value());
}

TEST(ComposerEntry, MissingFieldsAndBracketsAreRefusedBeforeConverting) {
  const DialogMessage missing{"TonoVerbena", "Introduce un nombre de melodía y un tempo.",
                              DialogIcon::None};
  const DialogMessage brackets{"Nombre no válido",
                               "El nombre de la melodía no puede contener paréntesis",
                               DialogIcon::Exclamation};
  struct Case {
    std::string name;
    std::string tempo;
    DialogMessage box;
  };
  // One box covers an empty name, an empty tempo and both together. A single bracket is enough for
  // the other refusal; it need not be a pair.
  const Case cases[] = {{"", "125", missing},
                        {"Nombre", "", missing},
                        {"", "", missing},
                        {"Tono (remix)", "125", brackets},
                        {"Tono)", "125", brackets}};
  for (const Case& c : cases) {
    // The notes are valid in all cases, so a refusal can come only from the name or the tempo.
    ComposerOutcome outcome = RunComposerSteps(c.name, c.tempo, "4c1");
    EXPECT_EQ(outcome.Refusal, c.box) << c.name << "/" << c.tempo;
    EXPECT_FALSE(outcome.PendingRtttl.has_value());
    EXPECT_FALSE(outcome.RtfText.has_value());
  }
}

TEST(ComposerEntry, ConversionErrorsAreShownAndNothingIsSent) {
  const std::string intro =
      "La melodia no se ha subido pues ha habido algunos errores al leer la melodia:\r";
  struct Case {
    std::string tempo;
    std::string melody;
    std::string log;
  };
  // The second case has two bad notes and expects two log entries joined by \r, so conversion goes
  // on after the first error and reports them together. In the case with Tempo=140 the colon
  // between the tempo and the notes is missing. Among the tempos, 12a and 1.5 are mismatches of
  // type, while 99999 is a whole number that is too large and gets another message.
  const Case cases[] = {
      {"125", "4c4",
       "[modNok.GetOctave] RTTTL Octave 4 Not supported by Nokia 3210.  Please increase the "
       "default octave by 1 in Tonallo (use octave 5,6,7 only)."},
      {"125", "4c1, 8c4, 8d8",
       "[modNok.GetOctave] RTTTL Octave 4 Not supported by Nokia 3210.  Please increase the "
       "default octave by 1 in Tonallo (use octave 5,6,7 only).\r"
       "[modNok.GetOctave] RTTTL Octave 8 is not a valid octave and is not supported by the "
       "Nokia 3210."},
      {"125", "X:Tempo=140 4c1",
       "[CNokia.Convert] Esta melodia no tiene un formato de compositor valido."},
      {"125", "4c99999", "[CNote.NoteBatch] Desbordamiento"},
      // A pasted tempo that is not a 16-bit whole number.
      {"12a", "4c1", "[Form1.txtcompoTempo] No coinciden los tipos"},
      {"1.5", "4c1", "[Form1.txtcompoTempo] No coinciden los tipos"},
      {"99999", "4c1", "[Form1.txtcompoTempo] Desbordamiento"},
  };
  for (const Case& c : cases) {
    ComposerOutcome outcome = RunComposerSteps("Nombre", c.tempo, c.melody);
    const DialogMessage box{"Errores en la melodia", intro + c.log, DialogIcon::Exclamation};
    EXPECT_EQ(outcome.Refusal, box) << c.melody;
    // After any error nothing is left to upload, even where other notes in the melody were good.
    EXPECT_FALSE(outcome.PendingRtttl.has_value()) << c.melody;
  }
}

TEST(ComposerEntry, TempoKeyFilterTakesUpToThreeDigitsAndBackspace) {
  struct Case {
    char32_t key;
    std::string text;
    bool accepted;
  };
  // A digit passes while the field has fewer than three characters: 9 after "12" is taken, 0 after
  // "125" is not. Backspace passes at any length, or a full field could not be corrected. The
  // Arabic-Indic digit is refused, so being a digit in Unicode is not enough. In UTF-8 "ññ" is
  // four bytes but two characters, which leaves room for one more.
  const Case cases[] = {
      {U'1', "", true},     {U'9', "12", true},   {U'0', "125", false}, {U'5', "1250", false},
      {kBackspaceKey, "125", true},                {kBackspaceKey, "", true},
      {U'a', "", false},    {U'-', "1", false},   {U' ', "", false},    {U'٣', "", false},
      // Characters, not bytes, count towards the three.
      {U'1', "ññ", true},   {U'1', "ñññ", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TempoKeyAccepted(c.key, c.text), c.accepted)
        << static_cast<std::uint32_t>(c.key) << " after \"" << c.text << "\"";
  }
}

}  // namespace
}  // namespace tv
