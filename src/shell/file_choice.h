#pragma once

#include <string>

#include <QString>

#include "core/file_dialog.h"

namespace tv {

// One description and pattern pair in the dialogs' stored form.
std::string DialogFilter(const std::string& description, const std::string& pattern);

// A file chosen in the program's own file dialog, starting at current (its
// folder and name; the home folder when empty), or an empty text when the
// user cancels or there is no dialog.
QString ChooseFile(FileDialog* dialogs, bool save, const std::string& title,
                   const std::string& filter, const std::string& extension,
                   const QString& current);

}  // namespace tv
