/*
 * Converts text between UTF-8 and Windows-1252, and counts and cuts UTF-8 by character. Counting,
 * cutting and encoding to Windows-1252 step through the text with DecodeUtf8Char, which hands
 * non-ASCII lead bytes to the multi-byte decoder here; its length of at least 1 keeps those loops
 * moving over ill-formed input. ASCII runs are found first, eight bytes at a time, so that plain
 * text mostly skips decoding. The functions share no mutable state, and the views the cutting
 * functions return point into the caller's text.
 */
#include "core/text_encoding.h"

#include <array>

#include "core/byte_search.h"

namespace tv {
namespace {

// Code points of Windows-1252 bytes 0x80 to 0x9F; 0 where the byte is unused.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0, 0x017D, 0, 0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};

bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// The Windows-1252 byte of a character, "?" for one it lacks.
char Windows1252Byte(char32_t code) {
  if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) return static_cast<char>(code);
  // The position in the table gives the byte: U+2019 sits at index 18, so it becomes 0x92. The
  // zero entries never match, because code 0 has already returned above.
  for (std::size_t k = 0; k < kHighControls.size(); ++k) {
    if (kHighControls[k] == code) return static_cast<char>(0x80 + k);
  }
  return '?';
}

}  // namespace

// Takes the payload bits of the lead byte, then shifts in six bits per continuation byte. E2 82 AC
// starts as 2, becomes 0x82, then 0x20AC. The text must not be empty.
Utf8Char DecodeMultiByteUtf8Char(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  const Utf8Char single{lead, 1, false};
  std::size_t length = 0;
  char32_t code = 0;
  char32_t smallest = 0;  // below this the sequence is an overlong form
  if ((lead & 0xE0) == 0xC0) {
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
  // Must come before the loop, which reads text[i] up to length - 1.
  if (text.size() < length) {
    return single;
  }
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[i]);
    if ((next & 0xC0) != 0x80) {
      return single;
    }
    code = (code << 6) | (next & 0x3F);
  }
  // Refuses overlong forms (C0 80 would give 0), values past the Unicode range (F4 90 80 80 gives
  // 0x110000) and UTF-16 surrogates.
  if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
    return single;
  }
  return {code, length, true};
}

// The ranges choose one to four bytes. U+00E9 takes two: 0xC0 | 3 is C3, and 0x80 | 0x29 is A9.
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

bool IsValidUtf8(std::string_view bytes) {
  return IsAscii(bytes) || CountUtf8Chars(bytes).has_value();
}

std::string Windows1252ToUtf8(const std::string& bytes) {
  std::string out;
  out.reserve(bytes.size() * 2);
  for (char ch : bytes) {
    auto c = static_cast<unsigned char>(ch);
    char32_t cp = c;
    // A byte without a character becomes U+FFFD, which Windows1252Byte later turns into "?", not
    // the original byte.
    if (c >= 0x80 && c <= 0x9F) cp = kHighControls[c - 0x80] != 0 ? kHighControls[c - 0x80] : 0xFFFD;
    AppendUtf8(out, cp);
  }
  return out;
}

void AppendWindows1252(std::string& out, std::string_view utf8) {
  while (!utf8.empty()) {
    // Runs of ASCII are their own Windows-1252, and most of every text.
    const std::size_t ascii = AsciiPrefixLength(utf8);
    out.append(utf8.data(), ascii);
    utf8.remove_prefix(ascii);
    // DecodeUtf8Char reads the first byte, so an emptied text has to stop here.
    if (utf8.empty()) return;
    const Utf8Char c = DecodeUtf8Char(utf8);
    utf8.remove_prefix(c.length);
    // An ill-formed byte arrives as its Latin-1 code: a lone E9 stays E9, while a lone 80 becomes
    // "?".
    out += Windows1252Byte(c.code);
  }
}

std::string Utf8ToWindows1252(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  AppendWindows1252(out, utf8);
  return out;
}

std::string ToUtf8(const std::string& bytes) {
  return IsValidUtf8(bytes) ? bytes : Windows1252ToUtf8(bytes);
}

// The block loop only tells that a non-ASCII byte lies within the next eight; the byte loop then
// finds its exact place, and also covers a tail shorter than eight.
std::size_t AsciiPrefixLength(std::string_view text) {
  std::size_t at = 0;
  for (; at + 8 <= text.size(); at += 8) {
    if ((EightBytesAt(text.data() + at) & kTopBitOfEachByte) != 0) break;
  }
  while (at < text.size() && static_cast<unsigned char>(text[at]) < 0x80) ++at;
  return at;
}

bool IsAscii(std::string_view text) { return AsciiPrefixLength(text) == text.size(); }

std::size_t Utf8OffsetOfCharacter(std::string_view utf8, std::size_t index) {
  std::size_t offset = 0;
  for (std::size_t seen = 0; seen < index && offset < utf8.size(); ++seen) {
    offset = NextCharacterOffset(utf8, offset);
  }
  return offset;
}

std::size_t CharacterCount(std::string_view utf8) {
  if (IsAscii(utf8)) return utf8.size();
  std::size_t count = 0;
  for (std::size_t offset = 0; offset < utf8.size(); offset = NextCharacterOffset(utf8, offset)) {
    ++count;
  }
  return count;
}

std::string_view LeadingCharacters(std::string_view text, std::size_t count) {
  return text.substr(0, Utf8OffsetOfCharacter(text, count));
}

std::string_view DropTrailingCharacters(std::string_view text, std::size_t count) {
  const std::size_t total = CharacterCount(text);
  // Testing count first keeps the unsigned subtraction from wrapping.
  return count >= total ? std::string_view() : LeadingCharacters(text, total - count);
}

std::string_view WithoutCutCharacter(std::string_view text) {
  // The last character starts at most three continuation bytes from the end.
  std::size_t lead = text.size();
  while (lead > 0 && text.size() - lead < 3 && IsContinuation(text[lead - 1])) --lead;
  // Steps from the trailing continuation bytes onto the byte before them, the presumed lead. For
  // "a" E2 82 that is offset 1; the rest does not decode as a whole, so "a" is left.
  if (lead > 0) --lead;
  const std::string_view last = text.substr(lead);
  if (last.empty()) return text;
  const Utf8Char c = DecodeUtf8Char(last);
  return c.valid && c.length == last.size() ? text : text.substr(0, lead);
}

}  // namespace tv
