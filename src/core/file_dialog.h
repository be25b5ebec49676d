#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tv {

// One entry of a file dialog's type list: "MIDI (*.mid)" and "*.mid".
struct FileFilter {
  std::string description;
  std::string pattern;  // one or more patterns separated by ";"
  bool operator==(const FileFilter&) const = default;
};

// What a file-name dialog is shown with.
struct FileDialogRequest {
  std::string title;
  std::string folder;  // where it opens
  std::string name;    // the name it proposes
  std::vector<FileFilter> filters;
  int filterIndex = 1;  // 1-based; one past the list selects the first
  std::string defaultExtension;  // added to a typed name that has none
};

// What the user chose: the path as the dialog gives it, and the 1-based
// filter selected at the end (0 when the dialog cannot tell).
struct FileDialogAnswer {
  std::string path;
  int filterIndex = 0;
};

// The platform's save and open dialogs (Qt in the desktop program, an answer
// given on the command line). Nothing when the user cancelled or the dialog
// failed.
class FileDialog {
 public:
  virtual ~FileDialog() = default;
  virtual std::optional<FileDialogAnswer> ShowSave(const FileDialogRequest& request) = 0;
  virtual std::optional<FileDialogAnswer> ShowOpen(const FileDialogRequest& request) = 0;
};

}  // namespace tv
