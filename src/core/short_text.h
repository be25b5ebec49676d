#pragma once

#include <string>
#include <string_view>

namespace tv {

// Puts text into to, in place of what it held. A note field is a byte or
// two: those are written in line, the rest through assign.
inline void AssignShortText(std::string& to, std::string_view text) {
  if (text.size() > 2) {
    to.assign(text);
    return;
  }
  to.clear();
  for (char c : text) to.push_back(c);
}

}  // namespace tv
