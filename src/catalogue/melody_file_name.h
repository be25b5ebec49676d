#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tv {

// The number of a melody file name's extension, when the text is a whole
// number (decimal digits only) that fits in 32 bits.
std::optional<std::int32_t> ParseMelodyNumber(std::string_view text);

// Byte offset of the dot that starts a melody file's number: the first "."
// among the last six characters, where a number of at most five digits puts
// it; for longer numbers, the last ".". npos when the text has no ".".
std::size_t ExtensionDot(std::string_view name);

}  // namespace tv
