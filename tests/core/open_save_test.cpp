#include "core/open_save.h"

#include <gtest/gtest.h>

namespace tv {
namespace {

// A dialog that keeps the record it was shown with and answers as told.
class ScriptedDialog : public FileDialog {
 public:
  bool ShowSave(FileDialogRecord& record) override { return Answer("save", record); }
  bool ShowOpen(FileDialogRecord& record) override { return Answer("open", record); }

  std::string kind;
  FileDialogRecord shown;
  std::optional<std::string> choice;  // nothing: the user cancels

 private:
  bool Answer(const char* which, FileDialogRecord& record) {
    kind = which;
    shown = record;
    if (!choice) return false;
    SetChosenPath(record, *choice);
    record.filterIndex = 1;
    record.flags = 4;
    return true;
  }
};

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
  box.SetFilter(" (*.mid)|*.mid|");
  box.SetFileName("Tema");
  box.ShowSave();
  EXPECT_EQ(dialog.shown.filter, std::string(" (*.mid)\0*.mid\0\0", 16));
}

TEST(OpenSave, TheDialogGetsThePropertiesAndReportsTheChoiceBack) {
  ScriptedDialog dialog;
  dialog.choice = "/home/ana/melodias/tema.kws";
  clsOpenSave box(dialog);
  box.SethWnd(7);
  box.SetDialogTitle("Grabar Melodía kws");
  box.SetFileName("Tema (abc)");
  box.SetInitDir("/home/ana");
  box.SetFilterIndex(2);
  EXPECT_FALSE(box.ShowSave());
  EXPECT_EQ(dialog.kind, "save");
  EXPECT_EQ(dialog.shown.owner, 7);
  EXPECT_EQ(dialog.shown.title, "Grabar Melodía kws");
  EXPECT_EQ(dialog.shown.file, "Tema (abc)");
  EXPECT_EQ(dialog.shown.initialDir, "/home/ana");
  EXPECT_EQ(dialog.shown.filterIndex, 2);
  EXPECT_EQ(dialog.shown.maxFile, 260);
  EXPECT_EQ(box.FileName(), "/home/ana/melodias/tema.kws");
  EXPECT_EQ(box.FileTitle(), "tema.kws");
  EXPECT_EQ(box.FileExt(), 24);
  EXPECT_EQ(box.FilterIndex(), 1);
  EXPECT_EQ(box.Flags(), 4);
}

TEST(OpenSave, ACancelChangesNothingAndAnswersCancelError) {
  ScriptedDialog dialog;
  clsOpenSave box(dialog);
  box.SetFileName("Tema");
  box.SetCancelError(true);
  EXPECT_TRUE(box.ShowSave());
  EXPECT_EQ(box.FileName(), "Tema");
  box.SetCancelError(false);
  EXPECT_FALSE(box.ShowOpen());  // the same answer as a success
  EXPECT_EQ(dialog.kind, "open");
  EXPECT_EQ(box.FileName(), "Tema");
}

TEST(OpenSave, ChosenPathsAreTrimmedAndTheirExtensionFound) {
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
    dialog.choice = chosen;
    clsOpenSave box(dialog);
    box.SetDefaultExt(defaultExt);
    box.ShowSave();
    EXPECT_EQ(box.FileName(), name) << chosen;
    EXPECT_EQ(box.FileExt(), extension) << chosen;
  }
}

}  // namespace
}  // namespace tv
