#pragma once

#include <cmath>
#include <stdexcept>

namespace tv {

// Nearest whole number, halves to the even neighbour (62.5 -> 62, 187.5 -> 188).
// Throws std::overflow_error when the result does not fit in a long.
inline long RoundHalfEven(double x) {
  // 2^63 as a double; every double below it (and at or above -2^63) fits.
  constexpr double kLongLimit = 9223372036854775808.0;
  double down = std::floor(x);
  if (!(down >= -kLongLimit && down + 1 < kLongLimit)) throw std::overflow_error("rounding overflow");
  double diff = x - down;
  if (diff > 0.5) return static_cast<long>(down) + 1;
  if (diff < 0.5) return static_cast<long>(down);
  long whole = static_cast<long>(down);
  return whole % 2 == 0 ? whole : whole + 1;
}

}  // namespace tv
