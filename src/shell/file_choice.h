#pragma once

#include <string>
#include <vector>

#include <QString>

#include "core/file_dialog.h"

namespace tv {

// A file chosen in the program's own file dialog, starting at current (its
// folder and name; the home folder when empty), or an empty text when the
// user cancels or there is no dialog.
QString ChooseFile(FileDialog* dialogs, bool save, const std::string& title,
                   std::vector<FileFilter> filters, const std::string& extension,
                   const QString& current);

}  // namespace tv
