#include "core/open_save.h"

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

}  // namespace

clsOpenSave::clsOpenSave(FileDialog& dialog) : dialog_(dialog) {
  SetFilter("All Files (*.*)|*.*");
}

void clsOpenSave::SetFilter(const std::string& value) {
  std::string stored = value;
  ReplaceAll(stored, "|", kNul);
  if (!EndsInTwoNuls(stored)) stored += kNul;
  if (!EndsInTwoNuls(stored)) stored += kNul;
  filter_ = stored;
}

std::string clsOpenSave::Filter() const {
  std::string shown = filter_;
  ReplaceAll(shown, kNul, "|");
  for (int i = 0; i < 2 && !shown.empty() && shown.back() == '|'; ++i) shown.pop_back();
  return shown;
}

bool clsOpenSave::ShowSave() { return ShowDialog(&FileDialog::ShowSave); }

bool clsOpenSave::ShowOpen() { return ShowDialog(&FileDialog::ShowOpen); }

bool clsOpenSave::ShowDialog(Show show) {
  FileDialogRecord record;
  record.owner = hWnd_;
  record.filter = filter_;
  record.filterIndex = filterIndex_;
  record.file = fileName_;
  record.maxFile = maxFileSize_;
  record.fileTitle = fileTitle_;
  record.initialDir = initDir_;
  record.title = dialogTitle_;
  record.flags = flags_;
  record.defaultExt = defaultExt_;
  if (!(dialog_.*show)(record)) return cancelError_;
  flags_ = record.flags;
  defaultExt_ = record.defaultExt;
  fileName_ = BufferText(record.file);
  fileTitle_ = BufferText(record.fileTitle);
  fileExt_ = record.fileExtension;
  filter_ = record.filter;
  initDir_ = BufferText(record.initialDir);
  filterIndex_ = record.filterIndex;
  return false;
}

}  // namespace tv
