/*
 * Finds and reads the number that ends a melody file name.
 */
#include "catalogue/melody_file_name.h"

#include <charconv>

#include "core/text_encoding.h"

namespace tv {

std::optional<std::int32_t> ParseMelodyNumber(std::string_view text) {
  if (text.empty()) return std::nullopt;
  for (char ch : text) {
    // Checked first because from_chars would accept a leading minus sign.
    if (ch < '0' || ch > '9') return std::nullopt;
  }
  std::int32_t number = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

std::size_t ExtensionDot(std::string_view name) {
  std::size_t characters = CharacterCount(std::string(name));
  // The window counts characters, not bytes: "mi.tono.123" has 11, so the search starts at 5 and
  // finds the dot at 7.
  std::size_t windowStart = characters > 6 ? characters - 6 : 0;
  std::size_t dot = name.find('.', Utf8OffsetOfCharacter(name, windowStart));
  return dot != std::string_view::npos ? dot : name.rfind('.');
}

}  // namespace tv
