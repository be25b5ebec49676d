/*
 * Supplies the general number reading behind NumberText's inline digit loop, and the exception Int
 * throws when no number was read.
 */
#include "core/number_text.h"

#include <charconv>

#include "core/text_trim.h"

namespace tv {

NotANumber::NotANumber(const std::string& text)
    : std::runtime_error("no es un número: \"" + text + "\"") {}

std::optional<long> ParseWholeNumber(std::string_view text) {
  const std::string_view digits = TrimBlanks(text);
  if (digits.empty()) return std::nullopt;
  const char* first = digits.data();
  const char* last = digits.data() + digits.size();
  // from_chars takes a minus sign but no plus, so "+5" is read from the 5.
  if (*first == '+') ++first;
  long number = 0;
  auto [ptr, ec] = std::from_chars(first, last, number);
  // Leftover characters fail just as overflow does: "4x" gives no number, not 4.
  if (ec != std::errc() || ptr != last) return std::nullopt;
  return number;
}

NumberText::NumberText(long number)
    : text_(std::to_string(number)), number_(number), hasNumber_(true) {}

long NumberText::Int() const {
  if (hasNumber_) return number_;
  throw NotANumber(text_);
}

}  // namespace tv
