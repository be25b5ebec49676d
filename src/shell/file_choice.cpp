#include "shell/file_choice.h"

#include <QDir>
#include <QFileInfo>

#include "shell/options_settings.h"
#include "shell/qt_text.h"

namespace tv {

std::string DialogFilter(const std::string& description, const std::string& pattern) {
  const std::string nul(1, '\0');
  return description + nul + pattern + nul + nul;
}

QString ChooseFile(FileDialog* dialogs, bool save, const std::string& title,
                   const std::string& filter, const std::string& extension,
                   const QString& current) {
  if (dialogs == nullptr) return {};
  FileDialogRecord record;
  record.title = title;
  record.filter = filter;
  record.defaultExt = extension;
  const QString path = ExpandHome(current);
  const QFileInfo info(path);
  record.initialDir = FromQt(path.isEmpty() ? QDir::homePath() : info.absolutePath());
  record.file = FromQt(path.isEmpty() ? QString() : info.fileName());
  const bool chosen = save ? dialogs->ShowSave(record) : dialogs->ShowOpen(record);
  return chosen ? ToQt(record.file) : QString();
}

}  // namespace tv
