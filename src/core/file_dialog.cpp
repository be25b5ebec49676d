/*
 * Turns a chosen path into a dialog record's answer fields.
 */
#include "core/file_dialog.h"

#include "core/text_encoding.h"

namespace tv {

void SetChosenPath(FileDialogRecord& record, std::string path) {
  std::size_t nameStart = path.rfind('/');
  nameStart = nameStart == std::string::npos ? 0 : nameStart + 1;
  std::size_t dot = path.rfind('.');
  // A dot in a folder does not count: "/a.b/tune" has no extension.
  bool hasDot = dot != std::string::npos && dot >= nameStart;
  if (!hasDot && !record.defaultExt.empty()) {
    dot = path.size();
    path += "." + record.defaultExt;
    hasDot = true;
  }
  if (!hasDot) {
    record.fileExtension = static_cast<std::int16_t>(CharacterCount(path));
  } else if (dot + 1 == path.size()) {
    record.fileExtension = 0;
  } else {
    // Counted in characters, not bytes: "/tmp/a.txt" gives 7, the zero-based index of the "t"
    // after the dot.
    record.fileExtension = static_cast<std::int16_t>(CharacterCount(path.substr(0, dot + 1)));
  }
  record.fileTitle = path.substr(nameStart);
  record.file = std::move(path);
}

}  // namespace tv
