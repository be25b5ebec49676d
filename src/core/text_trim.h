#pragma once

#include <string_view>

namespace tv {

// The text without the given blanks at its ends; spaces only unless told
// (tabs and line ends are text in most of the program's fields).
std::string_view TrimBlanks(std::string_view text, std::string_view blanks = " ");
std::string_view TrimLeadingBlanks(std::string_view text, std::string_view blanks = " ");
std::string_view TrimTrailingBlanks(std::string_view text, std::string_view blanks = " ");

}  // namespace tv
