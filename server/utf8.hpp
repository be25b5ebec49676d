#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tv::server {

struct Utf8Char {
  char32_t code;
  std::size_t length;  // bytes taken from the text, at least 1
  bool valid;          // false: the first byte did not start a well-formed sequence
};

// The character at the front of a non-empty text. An ill-formed sequence
// yields its first byte alone, as a Latin-1 character, with valid false.
Utf8Char DecodeUtf8Char(std::string_view text);

void AppendUtf8(std::string& out, char32_t code);

// The number of characters, or nothing when the text is not well-formed UTF-8.
std::optional<std::size_t> CountUtf8Chars(std::string_view text);

}  // namespace tv::server
