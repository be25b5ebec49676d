#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tv {

struct Utf8Char {
  char32_t code;
  std::size_t length;  // bytes taken from the text, at least 1
  bool valid;          // false: the first byte did not start a well-formed sequence
};

// The character at the front of a non-empty text. An ill-formed sequence
// yields its first byte alone, as a Latin-1 character, with valid false.
Utf8Char DecodeUtf8Char(std::string_view text);

void AppendUtf8(std::string& out, char32_t code);

// The number of characters, or nothing when the text is not well-formed UTF-8.
std::optional<std::size_t> CountUtf8Chars(std::string_view text);

bool IsValidUtf8(std::string_view bytes);
std::string Windows1252ToUtf8(const std::string& bytes);
// Single-byte text for formats that carry one byte per character; a
// character Windows-1252 lacks becomes "?".
std::string Utf8ToWindows1252(const std::string& utf8);

// Text from an older installation may be Windows-1252: anything that is not
// valid UTF-8 is read as such.
std::string ToUtf8(const std::string& bytes);

// True for the bytes that continue a UTF-8 sequence.
inline bool IsUtf8Continuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// Byte offset where the character with that 0-based index starts (the
// text's size when it has fewer characters).
std::size_t Utf8OffsetOfCharacter(std::string_view utf8, std::size_t index);

// Number of characters (not bytes) of a UTF-8 text.
std::size_t CharacterCount(const std::string& utf8);

}  // namespace tv
