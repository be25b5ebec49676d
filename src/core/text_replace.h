#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace tv {

// Replaces every occurrence of find in one pass over the text, the search
// resuming after each replacement (so a replacement that holds find is not
// replaced again). Before each occurrence, keepGoing(replaced, skipped) sees
// the text as replaced so far and the untouched text up to the occurrence;
// false stops there: text then holds what was replaced, followed by the rest
// as it was, and the result is false.
template <typename KeepGoing>
bool ReplaceEach(std::string& text, std::string_view find, std::string_view replacement,
                 KeepGoing keepGoing) {
  if (find.empty()) return true;
  std::size_t found = text.find(find);
  if (found == std::string::npos) return true;
  std::string replaced;
  replaced.reserve(text.size());
  std::size_t start = 0;  // the rest of text begins here
  for (; found != std::string::npos; found = text.find(find, start)) {
    const std::string_view skipped = std::string_view(text).substr(start, found - start);
    if (!keepGoing(std::string_view(replaced), skipped)) {
      text = replaced.append(text, start, std::string::npos);
      return false;
    }
    replaced.append(skipped);
    replaced.append(replacement);
    start = found + find.size();
  }
  replaced.append(text, start, std::string::npos);
  text = std::move(replaced);
  return true;
}

inline void ReplaceEvery(std::string& text, std::string_view find, std::string_view replacement) {
  ReplaceEach(text, find, replacement, [](std::string_view, std::string_view) { return true; });
}

}  // namespace tv
