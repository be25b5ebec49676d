#pragma once

#include <vector>

#include "core/dialogs.h"

namespace tv::testing {

// Keeps every message box shown, for the assertions.
class RecordingDialogs : public Dialogs {
 public:
  void ShowMessage(const DialogMessage& message) override { shown.push_back(message); }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const auto& m : shown) texts.push_back(m.text);
    return texts;
  }
  std::vector<DialogMessage> shown;
};

}  // namespace tv::testing
