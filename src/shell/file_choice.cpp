/*
 * Opens the save or open dialog at the place a settings field already names and hands back the
 * chosen path.
 */
#include "shell/file_choice.h"

#include <QDir>
#include <QFileInfo>

#include "shell/options_settings.h"
#include "shell/qt_text.h"

namespace tv {

QString ChooseFile(FileDialog* dialogs, bool save, const std::string& title,
                   std::vector<FileFilter> filters, const std::string& extension,
                   const QString& current) {
  if (dialogs == nullptr) return {};
  FileDialogRequest request;
  request.title = title;
  request.filters = std::move(filters);
  request.defaultExtension = extension;
  const QString path = ExpandHome(current);
  const QFileInfo info(path);
  // For "~/tonos/a.pdf" the folder is tonos in the home folder and the name a.pdf; a bare file
  // name counts from the working directory.
  request.folder = FromQt(path.isEmpty() ? QDir::homePath() : info.absolutePath());
  request.name = FromQt(path.isEmpty() ? QString() : info.fileName());
  const std::optional<FileDialogAnswer> answer =
      save ? dialogs->ShowSave(request) : dialogs->ShowOpen(request);
  return answer ? ToQt(answer->path) : QString();
}

}  // namespace tv
