#pragma once

#include "core/dialogs.h"

namespace tv {

// The program's message boxes: modal, one OK button, the given title and icon,
// over whichever window of the program is active.
class QtDialogs : public Dialogs {
 public:
  void ShowMessage(const DialogMessage& message) override;
};

}  // namespace tv
