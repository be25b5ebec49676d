#pragma once

#include "core/dialogs.h"
#include "shell/dialog_owner.h"

namespace tv {

// The program's message boxes: modal, one OK button, the given title and icon,
// owned by the main window.
class QtDialogs : public Dialogs, public DialogOwner {
 public:
  void ShowMessage(const DialogMessage& message) override;
};

}  // namespace tv
