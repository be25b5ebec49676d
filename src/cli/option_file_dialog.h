#pragma once

#include <string>

#include "core/file_dialog.h"

namespace tv {

// The save and open dialogs of the command line: the user's answer is the
// file an option named (--out); without one the dialog counts as cancelled.
class OptionFileDialog : public FileDialog {
 public:
  void SetAnswer(std::string path) { answer_ = std::move(path); }

  bool ShowSave(FileDialogRecord& record) override { return Answer(record); }
  bool ShowOpen(FileDialogRecord& record) override { return Answer(record); }

 private:
  bool Answer(FileDialogRecord& record) const {
    if (answer_.empty()) return false;
    SetChosenPath(record, answer_);
    return true;
  }

  std::string answer_;
};

}  // namespace tv
