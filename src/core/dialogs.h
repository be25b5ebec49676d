#pragma once

#include <string>

namespace tv {

inline constexpr const char* kProgramTitle = "TonoVerbena";

enum class DialogIcon { None, Information, Exclamation };

struct DialogMessage {
  std::string title;
  std::string text;
  DialogIcon icon = DialogIcon::None;
  bool operator==(const DialogMessage& other) const = default;
};

// Modal message boxes with an OK button. The desktop program shows them with
// Qt; the command line prints or collects them.
class Dialogs {
 public:
  virtual ~Dialogs() = default;
  virtual void ShowMessage(const DialogMessage& message) = 0;

  void Show(const std::string& text, const std::string& title = kProgramTitle,
            DialogIcon icon = DialogIcon::None) {
    ShowMessage({title, text, icon});
  }
};

}  // namespace tv
