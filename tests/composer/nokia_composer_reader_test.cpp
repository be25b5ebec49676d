/*
 * Checks the reader that takes a whole composer text apart into name, tempo and notes and shows
 * the result in one of three forms. The order of calls matters: Clear, then the file name if there
 * is one, then the original text, then Convert, after which the fields, the log and ShowScreen can
 * be read. Notes pile up over conversions until Clear, while the log and the keypress position
 * start again with each Convert.
 */
#include "composer/nokia_composer_reader.h"

#include <gtest/gtest.h>

#include <vector>

namespace tv {
namespace {

constexpr const char* kInvalidFormatLine =
    "[CNokia.Convert] Esta melodia no tiene un formato de compositor valido.";

std::vector<std::string> Batches(const CNokia& nokia) {
  std::vector<std::string> texts;
  for (const cNote& note : nokia.Notes) texts.push_back(note.NoteBatch());
  return texts;
}

// Clear comes first because it also empties the original text, and without it the notes of the
// previous case would remain.
void ConvertFresh(CNokia& nokia, const std::string& text) {
  nokia.Clear();
  nokia.SetOriginalText(text);
  nokia.Convert();
}

TEST(NokiaComposerReader, ReadsNameTempoAndNotes) {
  struct Case {
    std::string input;
    std::string name;
    std::int16_t tempo;
    std::vector<std::string> notes;
  };
  // The text before the first colon is the name, and a second part counts as tempo only if it
  // starts with "Tempo=", so "A:B:4c1" leaves "B:4c1" as a note. With a comma present only commas
  // divide, which keeps the blank in "4c2 "; otherwise blanks do, and a double blank adds no empty
  // note as a double comma does.
  const Case cases[] = {
      {"Melodia:Tempo=140:4c1, 8d1", "Melodia", 140, {"4c1", "8d1"}},
      // The name part is read first, so a leading tempo part is the name.
      {"Tempo=140:4c1", "Tempo=140", 125, {"4c1"}},
      {"4f1 8a1  8#a1", "New Tone", 125, {"4f1", "8a1", "8#a1"}},
      {"4f1, 8a1,", "New Tone", 125, {"4f1", "8a1"}},
      {"4f1,,8a1", "New Tone", 125, {"4f1", "", "8a1"}},
      {"4c2 , 8d1", "New Tone", 125, {"4c2 ", "8d1"}},
      {"", "New Tone", 125, {""}},
      {"  Tono:  4c1,\r\n8d1\r\n", "Tono", 125, {"4c1", "8d1"}},
      {"4c1\r\n8d1", "New Tone", 125, {"4c18d1"}},
      {"A:B:4c1", "A", 125, {"B:4c1"}},
      {"X:Tempo= 90 :4c1", "X", 90, {"4c1"}},
  };
  CNokia nokia;
  for (const Case& c : cases) {
    ConvertFresh(nokia, c.input);
    EXPECT_EQ(nokia.RingToneName(), c.name) << c.input;
    EXPECT_EQ(nokia.Tempo, c.tempo) << c.input;
    EXPECT_EQ(Batches(nokia), c.notes) << c.input;
    EXPECT_EQ(nokia.NoteCount(), static_cast<std::int16_t>(c.notes.size())) << c.input;
    // Clear leaves the file name empty, so Convert fills in this default, whose stem is also the
    // fallback name "New Tone".
    EXPECT_EQ(nokia.FileName(), "New Tone.txt") << c.input;
    EXPECT_EQ(nokia.Module().GetErrors(), "") << c.input;
  }
}

TEST(NokiaComposerReader, MalformedTempoPartAddsNoNotes) {
  // In turn: no number, no colon after the number, an empty number, one beyond 16 bits, and a
  // tempo part in the wrong place. The name is read before the tempo, so it is still set.
  const char* inputs[] = {"X:Tempo=abc:4c1", "X:Tempo=140 4c1", "X:Tempo=:4c1",
                          "X:Tempo=99999:4c1", "X:4c1:Tempo=140"};
  CNokia nokia;
  for (const char* input : inputs) {
    ConvertFresh(nokia, input);
    EXPECT_EQ(nokia.Module().GetErrors(), kInvalidFormatLine) << input;
    EXPECT_EQ(nokia.NoteCount(), 0) << input;
    EXPECT_EQ(nokia.Tempo, 125) << input;
    EXPECT_EQ(nokia.RingToneName(), "X") << input;
  }
}

TEST(NokiaComposerReader, NoteErrorsAreLoggedAndTheNotesKept) {
  CNokia nokia;
  ConvertFresh(nokia, "4c4, 8d1, 4e8");
  EXPECT_EQ(nokia.NoteCount(), 3);
  const std::string& log = nokia.Module().GetErrors();
  EXPECT_EQ(log.find("[modNok.GetOctave] RTTTL Octave 4"), 0U);
  EXPECT_NE(log.find("\r[modNok.GetOctave] RTTTL Octave 8"), std::string::npos);
  // A logged octave does not stop the conversion: 4 is shown as 0 and 8 as 4.
  EXPECT_EQ(nokia.ShowScreen(), "c0,8d,e4");
}

TEST(NokiaComposerReader, ShowScreenFollowsShowType) {
  CNokia nokia;
  ConvertFresh(nokia, "4f1, 8a1, 8.#a2, 8-");
  nokia.SetShowType(kShowRtttlNotes);
  EXPECT_EQ(nokia.ShowScreen(), "f,8a,8a#.6,8p");
  nokia.SetShowType(kShowComposerText);
  EXPECT_EQ(nokia.ShowScreen(), "4f1 8a1 8.#a2 8-");
  nokia.SetShowType(kShowKeypresses);
  // The keys depend on the notes before: the third note is already at length 8, so it needs no
  // length key, only one star from octave 1 to 2 and the sharp.
  EXPECT_EQ(nokia.ShowScreen(), "4, 68, (hold 6)*#, 0");
}

TEST(NokiaComposerReader, NameFallsBackToTheFileName) {
  CNokia nokia;
  nokia.Clear();
  nokia.SetFileName("Canción.txt");
  nokia.SetOriginalText("4c1");
  nokia.Convert();
  EXPECT_EQ(nokia.RingToneName(), "Canción");
}

TEST(NokiaComposerReader, ConvertAppendsUntilClearResets) {
  CNokia nokia;
  ConvertFresh(nokia, "Uno:Tempo=140:4c4");
  nokia.SetOriginalText("8d2");
  nokia.Convert();
  // Convert starts a new log and keypress state but keeps the earlier notes.
  EXPECT_EQ(nokia.NoteCount(), 2);
  EXPECT_EQ(nokia.Module().GetErrors(), "");
  // The keys count from length 4 and octave 1 again: 2 for d, one 8 for the length, one star for
  // the octave.
  EXPECT_EQ(nokia.Notes.Item(2)->Keypresses, "28*");

  nokia.Module().AddError("X", "y");
  nokia.Clear();
  EXPECT_EQ(nokia.NoteCount(), 0);
  // Clear sets 100, whereas Convert sets 125 when the text names no tempo.
  EXPECT_EQ(nokia.Tempo, 100);
  EXPECT_EQ(nokia.RingToneName(), "");
  EXPECT_EQ(nokia.FileName(), "");
  EXPECT_EQ(nokia.OriginalText(), "");
  EXPECT_EQ(nokia.Module().GetErrors(), "");
  // Clear leaves the keypress position where the last note, 8d2, put it; Convert is what resets
  // it.
  EXPECT_EQ(nokia.Module().NokCurrentOctave, "2");
}

// Each reader has its own module state, so conversions do not leak into each other.
TEST(NokiaComposerReader, ReadersAreIndependent) {
  CNokia first;
  CNokia second;
  ConvertFresh(first, "4c4");
  ConvertFresh(second, "4c1");
  EXPECT_NE(first.Module().GetErrors(), "");
  EXPECT_EQ(second.Module().GetErrors(), "");
}

}  // namespace
}  // namespace tv
