#pragma once

#include <string>

namespace tv {

bool IsValidUtf8(const std::string& bytes);
std::string Windows1252ToUtf8(const std::string& bytes);

// Text from an older installation may be Windows-1252: anything that is not
// valid UTF-8 is read as such.
std::string ToUtf8(const std::string& bytes);

// Number of characters (not bytes) of a UTF-8 text.
std::size_t CharacterCount(const std::string& utf8);

}  // namespace tv
