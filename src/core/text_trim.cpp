/*
 * Cuts a set of blank characters from the ends of a text without copying: the results are views
 * into the caller's characters, which must outlive them.
 */
#include "core/text_trim.h"

namespace tv {

std::string_view TrimBlanks(std::string_view text, std::string_view blanks) {
  return TrimTrailingBlanks(TrimLeadingBlanks(text, blanks), blanks);
}

std::string_view TrimLeadingBlanks(std::string_view text, std::string_view blanks) {
  const std::size_t first = text.find_first_not_of(blanks);
  return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

std::string_view TrimTrailingBlanks(std::string_view text, std::string_view blanks) {
  const std::size_t last = text.find_last_not_of(blanks);
  // Adding 1 turns an index into a length: "ab " gives last 1, so 2 characters stay.
  return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

}  // namespace tv
