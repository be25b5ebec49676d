#pragma once

#include <cmath>

namespace tv {

// Nearest whole number, halves to the even neighbour (62.5 -> 62, 187.5 -> 188).
inline long RoundHalfEven(double x) {
  double down = std::floor(x);
  double diff = x - down;
  if (diff > 0.5) return static_cast<long>(down) + 1;
  if (diff < 0.5) return static_cast<long>(down);
  long whole = static_cast<long>(down);
  return whole % 2 == 0 ? whole : whole + 1;
}

}  // namespace tv
