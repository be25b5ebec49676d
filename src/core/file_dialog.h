#pragma once

#include <cstdint>
#include <string>

namespace tv {

// What a file-name dialog is shown with and what it answers, field by field.
struct FileDialogRecord {
  std::int32_t owner = 0;       // owner window; 0 = none
  std::string filter;           // description and pattern pairs, NUL-separated, two NULs at the end
  std::int16_t filterIndex = 1; // 1-based pair selected; the user's choice on return
  std::string file;             // the initial name; the chosen path on return
  std::int16_t maxFile = 260;   // longest name the caller asked for
  std::string fileTitle;        // on return: the chosen file's name without its folder
  std::string initialDir;
  std::string title;
  std::int32_t flags = 0;
  std::int16_t fileExtension = 0;  // on return: where the extension starts in file
  std::string defaultExt;          // added when the user types no extension
};

// The platform's save and open dialogs (Qt in the desktop program, an answer
// given on the command line). False when the user cancelled or the dialog
// failed; the record is then left as it was.
class FileDialog {
 public:
  virtual ~FileDialog() = default;
  virtual bool ShowSave(FileDialogRecord& record) = 0;
  virtual bool ShowOpen(FileDialogRecord& record) = 0;
};

// Fills the answer fields for a path the user chose, the way every dialog
// reports it: the default extension added when the name has none, the
// name without its folder, and the character position after the last dot
// of the name (the path's length when there is no dot, 0 when the name ends
// in one).
void SetChosenPath(FileDialogRecord& record, std::string path);

}  // namespace tv
