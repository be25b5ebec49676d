#pragma once

namespace tv {

// The value halved n times with whole-number division (towards zero); n of 0
// or less leaves it unchanged.
long ShiftRight(long value, int n);

}  // namespace tv
