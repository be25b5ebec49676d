/*
 * Reads whole numbers out of texts and lets a field that holds either be asked for both forms. Int
 * builds on Number, which parses only when a text is stored.
 */
#include "core/value.h"

#include <charconv>

#include "core/text_trim.h"

namespace tv {

NotANumber::NotANumber(const std::string& text)
    : std::runtime_error("no es un número: \"" + text + "\"") {}

std::optional<long> ParseWholeNumber(const std::string& text) {
  const std::string_view digits = TrimBlanks(text);
  if (digits.empty()) return std::nullopt;
  const char* first = digits.data();
  const char* last = digits.data() + digits.size();
  // from_chars takes a minus but no plus, so "+7" needs this step; a lone "+" then fails for want
  // of digits.
  if (*first == '+') ++first;
  long number = 0;
  auto [ptr, ec] = std::from_chars(first, last, number);
  // Overflow sets ec, and leftover characters, as in "12a", leave ptr short of last.
  if (ec != std::errc() || ptr != last) return std::nullopt;
  return number;
}

std::string Value::Text() const {
  if (const long* number = std::get_if<long>(&data_)) return std::to_string(*number);
  return std::get<std::string>(data_);
}

std::optional<long> Value::Number() const {
  if (const long* number = std::get_if<long>(&data_)) return *number;
  return ParseWholeNumber(std::get<std::string>(data_));
}

long Value::Int() const {
  if (auto number = Number()) return *number;
  throw NotANumber(Text());
}

bool Value::IsEmpty() const {
  const std::string* text = std::get_if<std::string>(&data_);
  return text != nullptr && text->empty();
}

}  // namespace tv
