#include "core/open_save.h"

#include "core/text_encoding.h"
#include "core/text_split.h"
#include "core/text_trim.h"

namespace tv {
namespace {

const std::string kNul(1, '\0');

bool EndsInTwoNuls(const std::string& text) {
  return text.size() >= 2 && text.compare(text.size() - 2, 2, std::string(2, '\0')) == 0;
}

// The dialog's answers as the buffers hold them: up to the first NUL, with
// the blanks around them removed.
std::string BufferText(const std::string& buffer) {
  return std::string(TrimBlanks(std::string_view(buffer).substr(0, buffer.find('\0'))));
}

// The description and pattern pairs of the stored filter, up to the pair of
// two empty texts that ends it.
std::vector<FileFilter> FilterPairs(const std::string& stored) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t nul = stored.find('\0'); nul != std::string::npos;
       start = nul + 1, nul = stored.find('\0', start)) {
    parts.push_back(stored.substr(start, nul - start));
  }
  parts.push_back(stored.substr(start));
  std::vector<FileFilter> pairs;
  for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
    if (parts[i].empty() && parts[i + 1].empty()) break;
    pairs.push_back({parts[i], parts[i + 1]});
  }
  return pairs;
}

// The answer fields of the platform's dialog record.
struct FileDialogRecord {
  std::string file;
  std::string fileTitle;
  std::int16_t fileExtension = 0;
  std::int16_t filterIndex = 1;
};

// The record for a path the user chose, the way the platform dialog fills
// it: the default extension added when the name has none, the name without
// its folder, and the character position after the last dot of the name (the
// path's length when there is no dot, 0 when the name ends in one).
FileDialogRecord AnsweredRecord(const FileDialogAnswer& answer, const std::string& defaultExt) {
  FileDialogRecord record;
  record.filterIndex = static_cast<std::int16_t>(answer.filterIndex);
  std::string path = answer.path;
  std::size_t nameStart = path.rfind('/');
  nameStart = nameStart == std::string::npos ? 0 : nameStart + 1;
  std::size_t dot = path.rfind('.');
  bool hasDot = dot != std::string::npos && dot >= nameStart;
  if (!hasDot && !defaultExt.empty()) {
    dot = path.size();
    path += "." + defaultExt;
    hasDot = true;
  }
  if (!hasDot) {
    record.fileExtension = static_cast<std::int16_t>(CharacterCount(path));
  } else if (dot + 1 == path.size()) {
    record.fileExtension = 0;
  } else {
    record.fileExtension = static_cast<std::int16_t>(CharacterCount(path.substr(0, dot + 1)));
  }
  record.fileTitle = path.substr(nameStart);
  record.file = std::move(path);
  return record;
}

}  // namespace

clsOpenSave::clsOpenSave(FileDialog& dialog) : dialog_(dialog) {
  SetFilter("All Files (*.*)|*.*");
}

void clsOpenSave::SetFilter(const std::string& value) {
  std::string stored = value;
  ReplaceAll(stored, "|", kNul);
  // Run twice to add what is missing: a text ending in one NUL gets one more, a text without any
  // gets two.
  if (!EndsInTwoNuls(stored)) stored += kNul;
  if (!EndsInTwoNuls(stored)) stored += kNul;
  filter_ = stored;
}

std::string clsOpenSave::Filter() const {
  std::string shown = filter_;
  ReplaceAll(shown, kNul, "|");
  // Removes at most the two closing NULs, so "All Files (*.*)|*.*" reads back as it was set.
  for (int i = 0; i < 2 && !shown.empty() && shown.back() == '|'; ++i) shown.pop_back();
  return shown;
}

bool clsOpenSave::ShowSave() { return ShowDialog(&FileDialog::ShowSave); }

bool clsOpenSave::ShowOpen() { return ShowDialog(&FileDialog::ShowOpen); }

FileDialogRequest clsOpenSave::Request() const {
  FileDialogRequest request;
  request.title = dialogTitle_;
  request.folder = initDir_;
  request.name = fileName_;
  request.filters = FilterPairs(filter_);
  request.filterIndex = filterIndex_;
  request.defaultExtension = defaultExt_;
  return request;
}

bool clsOpenSave::ShowDialog(Show show) {
  const std::optional<FileDialogAnswer> answer = (dialog_.*show)(Request());
  if (!answer) return cancelError_;
  const FileDialogRecord record = AnsweredRecord(*answer, defaultExt_);
  fileName_ = BufferText(record.file);
  fileTitle_ = BufferText(record.fileTitle);
  fileExt_ = record.fileExtension;
  initDir_ = BufferText(initDir_);
  filterIndex_ = record.filterIndex;
  return false;
}

}  // namespace tv
