#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace tv {

// Searches for one byte eight bytes at a time, for the parser's walks over a
// melody's text: notes are a few bytes long, so a byte loop would mostly pay
// for mispredicted exits, and a memchr call for its setup.

// The top bit of every byte: set in a byte outside ASCII.
inline constexpr std::uint64_t kTopBitOfEachByte = 0x8080808080808080ULL;

// The top bit of each byte of word that is c, every other bit clear: a byte
// of word ^ pattern is zero exactly where c is.
inline std::uint64_t MatchingBytes(std::uint64_t word, char c) {
  constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;
  const std::uint64_t x = word ^ (0x0101010101010101ULL * static_cast<unsigned char>(c));
  return ~(((x & kLow7) + kLow7) | x | kLow7);
}

inline std::uint64_t EightBytesAt(const char* at) {
  std::uint64_t word;
  std::memcpy(&word, at, sizeof word);
  return word;
}

// How many bytes MatchingBytes found: the multiply sums a 1 from each
// matching byte into the top one.
inline std::size_t MatchCount(std::uint64_t matches) {
  return static_cast<std::size_t>((((matches >> 7) * 0x0101010101010101ULL) >> 56));
}

// Drops the first matching byte from word, moving the bytes after it down
// one, and from matches alike; leaves both as they are when nothing matches.
// The bytes in front come first in memory (little-endian).
inline void DropFirstMatch(std::uint64_t& word, std::uint64_t& matches) {
  const std::uint64_t first = matches & (0 - matches);  // its top bit alone, or 0
  const std::uint64_t before = (first >> 7) - 1;        // the bytes in front; all when none
  word = (word & before) | ((word >> 8) & ~before);
  matches = (matches & before) | ((matches >> 8) & ~before);
}

// Where the first c at or after start is; text.size() when there is none.
inline std::size_t FindByte(char c, std::string_view text, std::size_t start) {
  std::size_t at = start;
  for (; at + 8 <= text.size(); at += 8) {
    if (const std::uint64_t found = MatchingBytes(EightBytesAt(text.data() + at), c)) {
      const int bit = std::endian::native == std::endian::little ? std::countr_zero(found)
                                                                 : std::countl_zero(found);
      return at + static_cast<std::size_t>(bit) / 8;
    }
  }
  for (; at < text.size(); ++at) {
    if (text[at] == c) return at;
  }
  return text.size();
}

// How many bytes of text are c.
inline std::size_t CountByte(char c, std::string_view text) {
  std::size_t count = 0;
  std::size_t at = 0;
  for (; at + 8 <= text.size(); at += 8) {
    count += MatchCount(MatchingBytes(EightBytesAt(text.data() + at), c));
  }
  for (; at < text.size(); ++at) count += text[at] == c ? 1 : 0;
  return count;
}

}  // namespace tv
