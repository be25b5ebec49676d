#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tv {

// The one reading of UTF-8 that every text routine steps by. A character is
// a well-formed sequence; each byte of an ill-formed one is a character of
// its own (its Latin-1 reading), so that counting, cutting and decoding agree.

struct Utf8Char {
  char32_t code;
  std::size_t length;  // bytes taken from the text, at least 1
  bool valid;          // false: the first byte did not start a well-formed sequence
};

// DecodeUtf8Char for a text whose first byte is not ASCII.
Utf8Char DecodeMultiByteUtf8Char(std::string_view text);

// The character at the front of a non-empty text. An ill-formed sequence
// yields its first byte alone, as a Latin-1 character, with valid false.
// Most melody text is ASCII: that byte is decoded here, in line.
inline Utf8Char DecodeUtf8Char(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  return lead < 0x80 ? Utf8Char{lead, 1, true} : DecodeMultiByteUtf8Char(text);
}

void AppendUtf8(std::string& out, char32_t code);

// The number of characters, or nothing when the text is not well-formed UTF-8.
std::optional<std::size_t> CountUtf8Chars(std::string_view text);

bool IsValidUtf8(std::string_view bytes);
std::string Windows1252ToUtf8(const std::string& bytes);
// Single-byte text for formats that carry one byte per character; a
// character Windows-1252 lacks becomes "?".
std::string Utf8ToWindows1252(std::string_view utf8);
// The same, appended to out.
void AppendWindows1252(std::string& out, std::string_view utf8);

// Text from an older installation may be Windows-1252: anything that is not
// valid UTF-8 is read as such.
std::string ToUtf8(const std::string& bytes);

// True when every byte is ASCII: each one is then a character of its own.
bool IsAscii(std::string_view text);
// How many bytes at the front are ASCII, looked at eight at a time.
std::size_t AsciiPrefixLength(std::string_view text);

// Byte offset just past the character that starts at byte offset `at`.
inline std::size_t NextCharacterOffset(std::string_view text, std::size_t at) {
  return at + DecodeUtf8Char(text.substr(at)).length;
}

// Byte offset where the character with that 0-based index starts (the
// text's size when it has fewer characters).
std::size_t Utf8OffsetOfCharacter(std::string_view utf8, std::size_t index);

// Number of characters (not bytes) of a text.
std::size_t CharacterCount(std::string_view utf8);

// The first `count` characters of text (fewer when it is shorter).
std::string_view LeadingCharacters(std::string_view text, std::size_t count);

// The first character of a text (LeadingCharacters(text, 1)), in line: every
// note asks for its letter.
inline std::string_view FirstCharacter(std::string_view text) {
  return text.empty() ? text : text.substr(0, DecodeUtf8Char(text).length);
}

// Text without its last `count` characters (empty when it is shorter).
std::string_view DropTrailingCharacters(std::string_view text, std::size_t count);

// The text without a last sequence that a byte limit cut short, so that a
// cut UTF-8 text is not taken for Windows-1252.
std::string_view WithoutCutCharacter(std::string_view text);

}  // namespace tv
