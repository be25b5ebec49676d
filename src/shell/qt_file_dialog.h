#pragma once

#include <QStringList>

#include "core/file_dialog.h"

namespace tv {

// The save and open dialogs of the desktop program, shown with QFileDialog.
class QtFileDialog : public FileDialog {
 public:
  bool ShowSave(FileDialogRecord& record) override;
  bool ShowOpen(FileDialogRecord& record) override;
};

// The dialog's filter list in Qt's form, from the stored NUL-separated
// description and pattern pairs: "description (patterns)" each.
QStringList QtNameFilters(const std::string& storedFilter);

}  // namespace tv
