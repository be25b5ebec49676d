#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "core/dialogs.h"

namespace tv {

// A text for a terminal: a carriage return that no line feed follows (the
// composer's error log, the MDY failure box) becomes a line break.
std::string TerminalText(std::string text);

// Message boxes for a terminal: printed to standard error as "[title] text",
// or collected for the JSON answer.
class ConsoleDialogs : public Dialogs {
 public:
  explicit ConsoleDialogs(bool collect) : collect_(collect) {}

  void ShowMessage(const DialogMessage& message) override;

  const std::vector<DialogMessage>& Shown() const { return shown_; }
  // The boxes shown, from the one with that index on.
  nlohmann::json ToJson(std::size_t from = 0) const;

 private:
  bool collect_;
  std::vector<DialogMessage> shown_;
};

}  // namespace tv
