/*
 * Keeps the messages shown during a run and, unless they are being collected, prints them at once
 * on standard error.
 */
#include "cli/console_dialogs.h"

#include <iostream>

namespace tv {
namespace {

const char* IconName(DialogIcon icon) {
  switch (icon) {
    case DialogIcon::Information: return "information";
    case DialogIcon::Exclamation: return "exclamation";
    case DialogIcon::None: break;
  }
  return "none";
}

}  // namespace

void ConsoleDialogs::ShowMessage(const DialogMessage& message) {
  // Recorded in both modes; collect_ decides only about the printing.
  shown_.push_back(message);
  if (!collect_) std::cerr << "[" << message.title << "] " << message.text << "\n";
}

nlohmann::json ConsoleDialogs::ToJson() const {
  nlohmann::json list = nlohmann::json::array();
  for (const DialogMessage& message : shown_) {
    // The list keeps the order in which the messages were shown.
    list.push_back({{"title", message.title}, {"text", message.text}, {"icon", IconName(message.icon)}});
  }
  return list;
}

}  // namespace tv
