#pragma once

#include <string>

namespace tv {

bool IsValidUtf8(const std::string& bytes);
std::string Windows1252ToUtf8(const std::string& bytes);
// Single-byte text for formats that carry one byte per character; a
// character Windows-1252 lacks becomes "?".
std::string Utf8ToWindows1252(const std::string& utf8);

// Text from an older installation may be Windows-1252: anything that is not
// valid UTF-8 is read as such.
std::string ToUtf8(const std::string& bytes);

// Number of characters (not bytes) of a UTF-8 text.
std::size_t CharacterCount(const std::string& utf8);

}  // namespace tv
