#include "core/bit_helpers.h"

#include "core/number_text.h"

namespace tv {

long ShiftRight(long value, int n) {
  for (int i = 0; i < n; ++i) value /= 2;
  return value;
}

long ShiftLeft(long value, int n) {
  for (int i = 0; i < n; ++i) value *= 2;
  return value;
}

std::string BinaryToHex(const std::string& bits) {
  if (bits.empty()) throw NotANumber(bits);
  unsigned long value = 0;
  for (char bit : bits) {
    if (bit != '0' && bit != '1') throw NotANumber(bits);
    // Tested before the doubling, because unsigned arithmetic would wrap and lose the top bit
    // without a sign.
    if (value > (~0UL >> 1)) throw NotANumber(bits);  // more bits than a number holds
    value = value * 2 + static_cast<unsigned long>(bit - '0');
  }
  const char* const digits = "0123456789ABCDEF";
  std::string hex;
  // The body runs once even for zero, which gives "0".
  do {
    hex.insert(hex.begin(), digits[value % 16]);
    value /= 16;
  } while (value != 0);
  return hex;
}

std::string NumberToBinary(long value) {
  if (value < 0) throw NotANumber(std::to_string(value));
  std::string bits;
  for (; value != 0; value = ShiftRight(value, 1)) bits.insert(bits.begin(), value % 2 == 0 ? '0' : '1');
  // 5 gives "101" and becomes "00000101".
  if (bits.size() < 8) bits.insert(0, 8 - bits.size(), '0');
  return bits;
}

}  // namespace tv
