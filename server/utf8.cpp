/*
 * Decodes, encodes and counts UTF-8 one character at a time. DecodeUtf8Char doesn't fail on bad
 * input but returns the first byte as a character marked invalid, leaving the caller to accept it
 * or, like CountUtf8Chars, give up.
 */
#include "utf8.hpp"

namespace tv::server {

// The text must not be empty, as its first byte is read at once.
Utf8Char DecodeUtf8Char(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  const Utf8Char single{lead, 1, lead < 0x80};
  std::size_t length = 0;
  char32_t code = 0;
  char32_t smallest = 0;  // below this the sequence is an overlong form
  if (lead < 0x80) {
    return single;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2;
    code = lead & 0x1F;
    smallest = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    code = lead & 0x0F;
    smallest = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    code = lead & 0x07;
    smallest = 0x10000;
  } else {
    return single;
  }
  // A sequence cut off by the end of the text stops here, before the loop could read past it.
  if (text.size() < length) {
    return single;
  }
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[i]);
    if ((next & 0xC0) != 0x80) {
      return single;
    }
    // For C3 B1 this makes 3 << 6 | 0x31, which is 0xF1, "ñ".
    code = (code << 6) | (next & 0x3F);
  }
  // C0 AF would decode to 0x2F, below 0x80, so it is refused as overlong; surrogates are no
  // characters either.
  if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
    return single;
  }
  return {code, length, true};
}

// Doesn't check the range; the code must be at most 0x10FFFF.
void AppendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// Empty text counts as 0, which differs from the nullopt given for invalid text.
std::optional<std::size_t> CountUtf8Chars(std::string_view text) {
  std::size_t count = 0;
  while (!text.empty()) {
    const Utf8Char c = DecodeUtf8Char(text);
    if (!c.valid) {
      return std::nullopt;
    }
    text.remove_prefix(c.length);
    ++count;
  }
  return count;
}

}  // namespace tv::server
