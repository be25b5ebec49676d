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

std::string TerminalText(std::string text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')) text[i] = '\n';
  }
  return text;
}

void ConsoleDialogs::ShowMessage(const DialogMessage& message) {
  shown_.push_back(message);
  if (!collect_) std::cerr << "[" << message.title << "] " << TerminalText(message.text) << "\n";
}

nlohmann::json ConsoleDialogs::ToJson(std::size_t from) const {
  nlohmann::json list = nlohmann::json::array();
  for (std::size_t i = from; i < shown_.size(); ++i) {
    const DialogMessage& message = shown_[i];
    list.push_back({{"title", message.title}, {"text", message.text}, {"icon", IconName(message.icon)}});
  }
  return list;
}

}  // namespace tv
