/*
 * Drives clsOpenSave with a scripted dialog that records what it is shown and gives a prepared
 * answer, so no window opens. Properties are set first, ShowSave or ShowOpen passes them to the
 * dialog, and a chosen path is written back into the file name, title, extension position and
 * filter index. Without a prepared answer the dialog counts as cancelled.
 */
#include "core/open_save.h"

#include <gtest/gtest.h>

#include "support/recording_dialogs.h"

namespace tv {
namespace {

using ScriptedDialog = testing::RecordingFileDialog;

TEST(OpenSave, StartsWithTheInitialValues) {
  ScriptedDialog dialog;
  clsOpenSave box(dialog);
  EXPECT_EQ(box.FileExt(), 0);
  EXPECT_EQ(box.hWnd(), 0);
  EXPECT_EQ(box.MaxFileSize(), 260);
  EXPECT_EQ(box.InitDir(), "C:\\");
  EXPECT_EQ(box.Flags(), 0);
  EXPECT_EQ(box.Filter(), "All Files (*.*)|*.*");
  EXPECT_EQ(box.FilterIndex(), 1);
  EXPECT_EQ(box.FileTitle(), "");
  EXPECT_EQ(box.FileName(), "");
  EXPECT_EQ(box.DialogTitle(), "");
  EXPECT_EQ(box.DefaultExt(), "");
  EXPECT_FALSE(box.CancelError());
}

TEST(OpenSave, FilterIsStoredWithNulsAndReadsBackWithoutTrailingBars) {
  ScriptedDialog dialog;
  clsOpenSave box(dialog);
  // Bars at the end are not read back, however many were set.
  const std::pair<const char*, const char*> cases[] = {
      {" (*.mid)|*.mid|", " (*.mid)|*.mid"},
      {" (*.kws)|*.kws|", " (*.kws)|*.kws"},
      {"All Files (*.*)|*.*", "All Files (*.*)|*.*"},
      {"a|b||", "a|b"},
      {"", ""},
  };
  for (const auto& [set, read] : cases) {
    box.SetFilter(set);
    EXPECT_EQ(box.Filter(), read) << set;
  }
}

// The dialog is shown the stored filter's pairs, up to the empty pair that
// ends the list.
TEST(OpenSave, TheDialogIsShownTheFiltersPairs) {
  using Filters = std::vector<FileFilter>;
  // Texts and patterns alternate between the bars. A last text without a pattern is shown with an
  // empty one, as with "c".
  const std::pair<const char*, Filters> cases[] = {
      {" (*.mid)|*.mid|", {{" (*.mid)", "*.mid"}}},
      {"Texto|*.txt;*.text|MIDI|*.mid", {{"Texto", "*.txt;*.text"}, {"MIDI", "*.mid"}}},
      {"a|b||", {{"a", "b"}}},
      {"a|b|c", {{"a", "b"}, {"c", ""}}},
      {"", {}},
  };
  for (const auto& [set, shown] : cases) {
    ScriptedDialog dialog;
    clsOpenSave box(dialog);
    box.SetFilter(set);
    // No answer is prepared, yet the dialog still records the filters it was shown.
    box.ShowSave();
    EXPECT_EQ(dialog.shown.filters, shown) << set;
  }
}

TEST(OpenSave, TheDialogGetsThePropertiesAndReportsTheChoiceBack) {
  ScriptedDialog dialog;
  dialog.answer = "/home/ana/melodias/tema.kws";
  // Differs from the index 2 set below, so the check shows that the user's choice replaces it.
  dialog.chosenFilter = 1;
  clsOpenSave box(dialog);
  box.SethWnd(7);
  box.SetDialogTitle("Grabar Melodía kws");
  box.SetFileName("Tema (abc)");
  box.SetInitDir(" /home/ana ");
  box.SetFilterIndex(2);
  box.SetDefaultExt("kws");
  box.SetFlags(4);
  EXPECT_FALSE(box.ShowSave());
  EXPECT_EQ(dialog.kind, "save");
  EXPECT_EQ(dialog.shown.title, "Grabar Melodía kws");
  EXPECT_EQ(dialog.shown.name, "Tema (abc)");
  EXPECT_EQ(dialog.shown.folder, " /home/ana ");
  EXPECT_EQ(dialog.shown.filterIndex, 2);
  EXPECT_EQ(dialog.shown.defaultExtension, "kws");
  EXPECT_EQ(box.FileName(), "/home/ana/melodias/tema.kws");
  EXPECT_EQ(box.FileTitle(), "tema.kws");
  // Counted from 0, the position of the "k": "/home/ana/melodias/" has 19 characters and "tema."
  // five more.
  EXPECT_EQ(box.FileExt(), 24);
  EXPECT_EQ(box.FilterIndex(), 1);
  EXPECT_EQ(box.InitDir(), "/home/ana");  // read back with its blanks removed
  EXPECT_EQ(box.Flags(), 4);
  EXPECT_EQ(box.hWnd(), 7);
}

TEST(OpenSave, ACancelChangesNothingAndAnswersCancelError) {
  ScriptedDialog dialog;
  clsOpenSave box(dialog);
  box.SetFileName("Tema");
  box.SetCancelError(true);
  // A cancel returns whatever CancelError holds, here true.
  EXPECT_TRUE(box.ShowSave());
  EXPECT_EQ(box.FileName(), "Tema");
  box.SetCancelError(false);
  EXPECT_FALSE(box.ShowOpen());  // the same answer as a success
  EXPECT_EQ(dialog.kind, "open");
  EXPECT_EQ(box.FileName(), "Tema");
}

TEST(OpenSave, ChosenPathsAreTrimmedAndTheirExtensionFound) {
  // The position is that of the first character after the dot. A name without an extension gives
  // its full length, 7 for "/m/tema", and one ending in a dot gives 0. A dot in a folder name does
  // not count, and a default extension is added before the position is taken.
  const std::tuple<const char*, const char*, const char*, int> cases[] = {
      // path chosen, default extension, file name read back, extension position
      {"/m/tema.mid  ", "", "/m/tema.mid", 8},
      {"/m/tema", "", "/m/tema", 7},
      {"/m/tema", "kws", "/m/tema.kws", 8},
      {"/m/tema.", "", "/m/tema.", 0},
      {"/m.d/tema", "", "/m.d/tema", 9},
      {"/m/canción.mid", "", "/m/canción.mid", 11},  // characters, not bytes
  };
  for (const auto& [chosen, defaultExt, name, extension] : cases) {
    ScriptedDialog dialog;
    dialog.answer = chosen;
    clsOpenSave box(dialog);
    box.SetDefaultExt(defaultExt);
    box.ShowSave();
    EXPECT_EQ(box.FileName(), name) << chosen;
    EXPECT_EQ(box.FileExt(), extension) << chosen;
  }
}

}  // namespace
}  // namespace tv
