/*
 * Halves by division rather than by shifting, so -3 halved once is -1, not -2.
 */
#include "formats/bit_helpers.h"

namespace tv {

long ShiftRight(long value, int n) {
  for (int i = 0; i < n; ++i) value /= 2;
  return value;
}

}  // namespace tv
