#pragma once

#include <QStringList>

#include "core/file_dialog.h"
#include "shell/dialog_owner.h"

namespace tv {

// The save and open dialogs of the desktop program, shown with Qt's own
// QFileDialog (in Spanish, whatever the desktop's dialogs speak) and owned by
// the main window. A name typed without extension gets the default one.
class QtFileDialog : public FileDialog, public DialogOwner {
 public:
  std::optional<FileDialogAnswer> ShowSave(const FileDialogRequest& request) override;
  std::optional<FileDialogAnswer> ShowOpen(const FileDialogRequest& request) override;
};

// The dialog's filter list in Qt's form: "description (patterns)" each.
QStringList QtNameFilters(const std::vector<FileFilter>& filters);

}  // namespace tv
