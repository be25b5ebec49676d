#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/dialogs.h"
#include "core/file_dialog.h"

namespace tv::testing {

// Keeps every message box shown, for the assertions.
class RecordingDialogs : public Dialogs {
 public:
  void ShowMessage(const DialogMessage& message) override { shown.push_back(message); }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const auto& m : shown) texts.push_back(m.text);
    return texts;
  }
  std::vector<DialogMessage> shown;
};

// The file dialog as the user answers it: keeps which dialog was shown and
// its request, and answers the path given (none: the user cancels) with the
// filter the user ends on (the request's unless told).
class RecordingFileDialog : public FileDialog {
 public:
  std::optional<FileDialogAnswer> ShowSave(const FileDialogRequest& request) override {
    return Answer("save", request);
  }
  std::optional<FileDialogAnswer> ShowOpen(const FileDialogRequest& request) override {
    return Answer("open", request);
  }

  std::string kind;
  FileDialogRequest shown;
  std::optional<std::string> answer;
  std::optional<int> chosenFilter;

 private:
  std::optional<FileDialogAnswer> Answer(const char* which, const FileDialogRequest& request) {
    kind = which;
    shown = request;
    if (!answer) return std::nullopt;
    return FileDialogAnswer{*answer, chosenFilter.value_or(request.filterIndex)};
  }
};

}  // namespace tv::testing
