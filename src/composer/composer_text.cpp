/*
 * Trims, cuts and reads short texts for the composer reader. The cutting and trimming functions
 * return views into the caller's text, which must outlive them. Number reading is built in layers:
 * IsNumericText decides what counts as a number, ReadInt16 reports failure as nothing, and ToInt16
 * turns that into an exception with a description.
 */
#include "composer/composer_text.h"

#include <algorithm>
#include <limits>

#include "composer/composer_failure.h"
#include "core/text_encoding.h"

namespace tv {
namespace {

// The digits of a numeric text without leading zeros ("" for zero).
std::string_view SignificantDigits(std::string_view numericText) {
  std::string_view digits = TrimSpaces(numericText);
  // "04" gives "4". For "000" the search finds nothing, and the minimum with the size turns that
  // into an empty view instead of an out-of-range start.
  return digits.substr(std::min(digits.find_first_not_of('0'), digits.size()));
}

}  // namespace

std::string_view TrimSpaces(std::string_view text) {
  std::size_t begin = text.find_first_not_of(' ');
  if (begin == std::string_view::npos) return {};
  return text.substr(begin, text.find_last_not_of(' ') - begin + 1);
}

std::string_view TrimTrailingSpaces(std::string_view text) {
  std::size_t last = text.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
}

std::string_view LeadingCharacters(std::string_view text, std::size_t count) {
  return text.substr(0, Utf8OffsetOfCharacter(text, count));
}

std::string_view DropTrailingCharacters(std::string_view text, std::size_t count) {
  std::size_t end = text.size();
  for (std::size_t n = 0; n < count && end > 0; ++n) {
    // One step back reaches the character's last byte, and the loop below goes on to its first.
    // Dropping one character from "aé" moves the end from 3 to 2 to 1 and leaves "a".
    --end;
    while (end > 0 && IsUtf8Continuation(text[end])) --end;
  }
  return text.substr(0, end);
}

bool IsNumericText(std::string_view text) {
  std::string_view digits = TrimSpaces(text);
  // An empty or blank text must be ruled out first, because all_of is true for an empty range.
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
