#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "core/dialogs.h"

namespace tv {

// Message boxes for a terminal: printed to standard error as "[title] text",
// or collected for the JSON answer.
class ConsoleDialogs : public Dialogs {
 public:
  explicit ConsoleDialogs(bool collect) : collect_(collect) {}

  void ShowMessage(const DialogMessage& message) override;

  const std::vector<DialogMessage>& Shown() const { return shown_; }
  nlohmann::json ToJson() const;

 private:
  bool collect_;
  std::vector<DialogMessage> shown_;
};

}  // namespace tv
