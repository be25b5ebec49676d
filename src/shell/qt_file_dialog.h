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
  bool ShowSave(FileDialogRecord& record) override;
  bool ShowOpen(FileDialogRecord& record) override;
};

// The dialog's filter list in Qt's form, from the stored NUL-separated
// description and pattern pairs: "description (patterns)" each.
QStringList QtNameFilters(const std::string& storedFilter);

}  // namespace tv
