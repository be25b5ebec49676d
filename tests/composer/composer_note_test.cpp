#include "composer/composer_note.h"

#include <gtest/gtest.h>

#include <vector>

namespace tv {
namespace {

cNote Parse(const std::string& text, modNOK& module) {
  cNote note;
  note.SourceType = kNokiaComposerSource;
  note.SetNoteBatch(text, module);
  return note;
}

// Every field of one note parsed from the conversion's start state.
TEST(ComposerNote, ParsesEachPartOfTheNotation) {
  struct Case {
    std::string text;
    std::vector<std::string> parts;  // length, dot, sharp, letter, octave
    std::vector<std::string> rtttlParts;
    std::string composer;
    std::string rtttl;
  };
  const Case cases[] = {
      {"4f1", {"4", "", "", "f", "1"}, {"", "", "", "f", ""}, "4f1", "f"},
      {"16.#c2", {"16", ".", "#", "c", "2"}, {"16", ".", "#", "c", "6"}, "16.#c2", "16c#.6"},
      {"8.#a1", {"8", ".", "#", "a", "1"}, {"8", ".", "#", "a", ""}, "8.#a1", "8a#."},
      {"c", {"4", "", "", "c", "5"}, {"", "", "", "c", ""}, "4c5", "c"},
      {"4c2 ", {"4", "", "", "c", "2 "}, {"", "", "", "c", ""}, "4c2 ", "c"},
      {"4c5", {"4", "", "", "c", "5"}, {"", "", "", "c", "1"}, "4c5", "c1"},
      {"2e7", {"2", "", "", "e", "7"}, {"2", "", "", "e", "3"}, "2e7", "2e3"},
      {"8.-", {"8", ".", "", "-", "5"}, {"8", ".", "", "p", ""}, "8-", "8p."},
      {"04g3", {"04", "", "", "g", "3"}, {"", "", "", "g", "7"}, "04g3", "g7"},
      {"4x1", {"4", "", "", "x", "1"}, {"", "", "", "x", ""}, "4x1", "x"},
      {"4ñ2", {"4", "", "", "ñ", "2"}, {"", "", "", "ñ", "6"}, "4ñ2", "ñ6"},
      {"4c1x", {"4", "", "", "c", "5"}, {"", "", "", "c", ""}, "4c5", "c"},
      {"", {"4", "", "", "", "5"}, {"", "", "", "", ""}, "45", ""},
  };
  for (const Case& c : cases) {
    modNOK module;
    cNote note = Parse(c.text, module);
    EXPECT_EQ(note.NoteBatch(), c.text);
    EXPECT_EQ((std::vector<std::string>{note.Duration_Part, note.Dotted_Part, note.Sharp_Part,
                                        note.Note_Part, note.Octave_Part}),
              c.parts)
        << c.text;
    EXPECT_EQ((std::vector<std::string>{note.RDuration_Part, note.RDotted_Part, note.RSharp_Part,
                                        note.RNote_Part, note.ROctave_Part}),
              c.rtttlParts)
        << c.text;
    EXPECT_EQ(note.Full_ComposerNote(), c.composer) << c.text;
    EXPECT_EQ(note.Full_RTTTLNote(), c.rtttl) << c.text;
    EXPECT_EQ(module.GetErrors(), "") << c.text;
  }
}

// The keypress position runs from note to note; a rest leaves it where it was.
TEST(ComposerNote, KeypressStateRunsAcrossNotes) {
  struct Step {
    std::string text;
    std::string composer;
    std::string rtttl;
    std::string keys;
  };
  const std::vector<std::vector<Step>> melodies = {
      {{"4f1", "4f1", "f", "4"},
       {"8a1", "8a1", "8a", "68"},
       {"8.#a2", "8.#a2", "8a#.6", "(hold 6)*#"},
       {"8-", "8-", "8p", "0"}},
      {{"2c3", "2c3", "2c7", "19**"},
       {"32d1", "32d1", "32d", "28888*"},
       {"32#e2", "32#e2", "32e#6", "3*#"}},
      {{"8c2", "8c2", "8c6", "18*"},
       {"16-", "16-", "16p", "08"},
       {"8d2", "8d2", "8d6", "2"}},
      // A note without an octave moves the position to octave 5, outside the
      // keypad's cycle, so the next octave change gives no presses.
      {{"c", "4c5", "c", "1"}, {"4d2", "4d2", "d6", "2"}},
  };
  for (const auto& melody : melodies) {
    modNOK module;
    for (const Step& step : melody) {
      cNote note = Parse(step.text, module);
      EXPECT_EQ(note.Full_ComposerNote(), step.composer) << step.text;
      EXPECT_EQ(note.Full_RTTTLNote(), step.rtttl) << step.text;
      EXPECT_EQ(note.Keypresses, step.keys) << step.text;
    }
  }
}

TEST(ComposerNote, UnsupportedOctavesAreLoggedAndStillMapped) {
  modNOK module;
  EXPECT_EQ(Parse("4c4", module).Full_RTTTLNote(), "c0");
  EXPECT_EQ(Parse("4c8", module).Full_RTTTLNote(), "c4");
  EXPECT_EQ(module.GetErrors(),
            "[modNok.GetOctave] RTTTL Octave 4 Not supported by Nokia 3210.  Please increase the "
            "default octave by 1 in Tonallo (use octave 5,6,7 only).\r"
            "[modNok.GetOctave] RTTTL Octave 8 is not a valid octave and is not supported by "
            "the Nokia 3210.");
}

// An octave too large for a 16-bit number fails while the keypresses are
// built: the note keeps what was read before and the position stays put.
TEST(ComposerNote, OverflowingOctaveIsLoggedAndKeepsEarlierFields) {
  modNOK module;
  cNote note = Parse("8c99999", module);
  EXPECT_EQ(module.GetErrors(), "[CNote.NoteBatch] Desbordamiento");
  EXPECT_EQ(note.Octave_Part, "99999");
  EXPECT_EQ(note.Full_RTTTLNote(), "8c");
  EXPECT_EQ(note.Keypresses, "");
  EXPECT_EQ(module.NokCurrentDuration, "4");
  EXPECT_EQ(module.NokCurrentOctave, "1");

  // The largest 16-bit octave passes: it is only outside the keypad's cycle.
  modNOK other;
  EXPECT_EQ(Parse("8c32767", other).Keypresses, "18");
  EXPECT_EQ(other.GetErrors(), "");
}

TEST(ComposerNote, OtherSourceTypesAreRefusedInTheLog) {
  modNOK module;
  cNote note;
  note.SetNoteBatch("8c#.6", module);
  EXPECT_EQ(note.NoteBatch(), "8c#.6");
  EXPECT_EQ(note.Full_RTTTLNote(), "");
  EXPECT_EQ(module.GetErrors(), "[CNote.NoteBatch] Tipo de nota no admitido: 0");
}

}  // namespace
}  // namespace tv
