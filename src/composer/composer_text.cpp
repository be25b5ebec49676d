#include "composer/composer_text.h"

#include <algorithm>
#include <limits>

#include "composer/composer_failure.h"
#include "core/text_trim.h"

namespace tv {
namespace {

// The digits of a numeric text without leading zeros ("" for zero).
std::string_view SignificantDigits(std::string_view numericText) {
  std::string_view digits = TrimBlanks(numericText);
  return digits.substr(std::min(digits.find_first_not_of('0'), digits.size()));
}

}  // namespace

bool IsNumericText(std::string_view text) {
  std::string_view digits = TrimBlanks(text);
  return !digits.empty() &&
         std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool SameNumber(std::string_view a, std::string_view b) {
  // Comparing digits instead of values keeps this free of overflow, whatever the length of the
  // numbers.
  return IsNumericText(a) && IsNumericText(b) && SignificantDigits(a) == SignificantDigits(b);
}

std::optional<std::int16_t> ReadInt16(std::string_view text) {
  if (!IsNumericText(text)) return std::nullopt;
  constexpr int kMax = std::numeric_limits<std::int16_t>::max();
  int value = 0;
  for (char c : SignificantDigits(text)) {
    value = value * 10 + (c - '0');
    // Checking after each digit keeps the sum small: it is at most 32767 before the next step, so
    // multiplying by 10 cannot overflow an int.
    if (value > kMax) return std::nullopt;
  }
  return static_cast<std::int16_t>(value);
}

std::int16_t ToInt16(std::string_view text) {
  // With this case handled first, an empty result from ReadInt16 can only mean overflow: "12a" is
  // a type mismatch, "40000" an overflow.
  if (!IsNumericText(text)) throw ComposerFailure(kTypeMismatchDescription);
  std::optional<std::int16_t> value = ReadInt16(text);
  if (!value) throw ComposerFailure(kOverflowDescription);
  return *value;
}

}  // namespace tv
