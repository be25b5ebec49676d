#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tv {

// Number helpers of the composer reader.

// True when text reads as a number: digits, with spaces around them allowed.
bool IsNumericText(std::string_view text);

// True when both texts read as numbers and their values are equal ("04" and "4").
bool SameNumber(std::string_view a, std::string_view b);

// The text as a 16-bit integer, or nothing when it is not a number or does not fit.
std::optional<std::int16_t> ReadInt16(std::string_view text);

// The text as a 16-bit integer; throws ComposerFailure with the overflow or
// type-mismatch description when it is not a number or does not fit.
std::int16_t ToInt16(std::string_view text);

}  // namespace tv
