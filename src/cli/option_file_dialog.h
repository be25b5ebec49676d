#pragma once

#include <string>

#include "core/file_dialog.h"

namespace tv {

// The save and open dialogs of the command line: the user's answer is the
// file an option named (--out), with the filter it was shown with; without
// one the dialog counts as cancelled.
class OptionFileDialog : public FileDialog {
 public:
  void SetAnswer(std::string path) { answer_ = std::move(path); }

  std::optional<FileDialogAnswer> ShowSave(const FileDialogRequest& request) override {
    return Answer(request);
  }
  std::optional<FileDialogAnswer> ShowOpen(const FileDialogRequest& request) override {
    return Answer(request);
  }

 private:
  std::optional<FileDialogAnswer> Answer(const FileDialogRequest& request) const {
    if (answer_.empty()) return std::nullopt;
    return FileDialogAnswer{answer_, request.filterIndex};
  }

  std::string answer_;
};

}  // namespace tv
