#pragma once

#include <string>

namespace tv {

// The value halved n times with whole-number division (towards zero); n of 0
// or less leaves it unchanged.
long ShiftRight(long value, int n);

// The value doubled n times; n of 0 or less leaves it unchanged.
long ShiftLeft(long value, int n);

// The upper-case hexadecimal digits of a text of "0" and "1" digits (most
// significant first), without leading zeros: "11111010" gives "FA", all zeros
// give "0". Throws NotANumber for any other character or an empty text.
std::string BinaryToHex(const std::string& bits);

// The binary digits of a whole number of 0 or more, most significant first,
// padded with zeros to at least 8 digits. Throws NotANumber for a negative value.
std::string NumberToBinary(long value);

}  // namespace tv
