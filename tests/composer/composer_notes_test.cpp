/*
 * Checks the note collection: adding parses the text at once through the shared modNOK, lookups
 * and deletions count from one, and GetNotes joins one chosen form of all the notes. Since the
 * module carries the keypress position, the order in which notes are added decides their keys.
 */
#include "composer/composer_notes.h"

#include <gtest/gtest.h>

#include <vector>

namespace tv {
namespace {

std::vector<std::string> Batches(const CNotes& notes) {
  std::vector<std::string> texts;
  for (const cNote& note : notes) texts.push_back(note.NoteBatch());
  return texts;
}

TEST(ComposerNotes, KeepsNotesInOrderNumberedFromOne) {
  modNOK module;
  CNotes notes(module);
  const cNote* added = notes.Add("4f1", kNokiaComposerSource);
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->SourceType, kNokiaComposerSource);
  EXPECT_EQ(added->Full_RTTTLNote(), "f");
  notes.Add("8a1", kNokiaComposerSource);
  notes.Add("8c2", kNokiaComposerSource);

  EXPECT_EQ(notes.Count(), 3);
  EXPECT_EQ(notes.Item(1)->NoteBatch(), "4f1");
  EXPECT_EQ(notes.Item(3)->NoteBatch(), "8c2");
  EXPECT_EQ(notes.Item(0), nullptr);
  EXPECT_EQ(notes.Item(4), nullptr);

  EXPECT_TRUE(notes.Delete(2));
  // Deleting closes the gap: "8c2" moved from position 3 to 2, so position 3 no longer exists.
  EXPECT_FALSE(notes.Delete(3));
  EXPECT_EQ(Batches(notes), (std::vector<std::string>{"4f1", "8c2"}));
}

TEST(ComposerNotes, GetNotesJoinsEachForm) {
  modNOK module;
  CNotes notes(module);
  notes.Add("4f1", kNokiaComposerSource);
  notes.Add("8a1", kNokiaComposerSource);
  // The second note gives 6 for the letter and 8 for the step from length 4 to 8.
  EXPECT_EQ(notes.GetNotes(kShowKeypresses), "4, 68");
  EXPECT_EQ(notes.GetNotes(kShowComposerText), "4f1 8a1");
  EXPECT_EQ(notes.GetNotes(kShowRtttlNotes), "f,8a");
  EXPECT_EQ(notes.GetNotes(3), "");
  EXPECT_EQ(notes.GetNotes(-1), "");
}

// Empty notes keep their place in every form; only the very end loses blanks.
TEST(ComposerNotes, GetNotesKeepsEmptyNotesAndTrimsTheEnd) {
  modNOK module;
  CNotes notes(module);
  notes.Add("4f1", kNokiaComposerSource);
  notes.Add("", kNokiaComposerSource);
  EXPECT_EQ(notes.GetNotes(kShowRtttlNotes), "f,");
  EXPECT_EQ(notes.GetNotes(kShowKeypresses), "4,");
  // The empty note shows as "45" because its missing length and octave are filled with 4 and 5.
  EXPECT_EQ(notes.GetNotes(kShowComposerText), "4f1 45");

  CNotes none(module);
  for (std::int16_t type : {kShowKeypresses, kShowComposerText, kShowRtttlNotes}) {
    EXPECT_EQ(none.GetNotes(type), "") << type;
  }
  EXPECT_EQ(module.GetErrors(), "");
}

}  // namespace
}  // namespace tv
