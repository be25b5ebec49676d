#include "core/number_text.h"

#include <charconv>

namespace tv {

NotANumber::NotANumber(const std::string& text)
    : std::runtime_error("no es un número: \"" + text + "\"") {}

std::optional<long> ParseWholeNumber(std::string_view text) {
  std::size_t begin = text.find_first_not_of(' ');
  if (begin == std::string_view::npos) return std::nullopt;
  std::size_t end = text.find_last_not_of(' ') + 1;
  const char* first = text.data() + begin;
  const char* last = text.data() + end;
  if (*first == '+') ++first;
  long number = 0;
  auto [ptr, ec] = std::from_chars(first, last, number);
  if (ec != std::errc() || ptr != last) return std::nullopt;
  return number;
}

NumberText::NumberText(long number) : text_(std::to_string(number)), number_(number) {}

long NumberText::Int() const {
  if (number_) return *number_;
  throw NotANumber(text_);
}

}  // namespace tv
