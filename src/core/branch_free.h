#pragma once

#include <cstdint>
#include <type_traits>

namespace tv {

// One of two values, chosen by arithmetic rather than by a conditional
// expression, which compilers often turn into a branch: for choices that
// follow no pattern (the shapes of a melody's notes), where that branch would
// be mispredicted.
template <typename T>
  requires std::is_unsigned_v<T>
T ChooseWithoutBranch(bool first, T a, T b) {
  return b ^ ((a ^ b) & (T{0} - static_cast<T>(first)));
}

// The same for two pointers.
template <typename T>
const T* ChooseWithoutBranch(bool first, const T* a, const T* b) {
  const auto chosen = ChooseWithoutBranch(first, reinterpret_cast<std::uintptr_t>(a),
                                          reinterpret_cast<std::uintptr_t>(b));
  return reinterpret_cast<const T*>(chosen);
}

// The same for two objects, chosen by their addresses.
template <typename T>
  requires(!std::is_arithmetic_v<T> && !std::is_pointer_v<T>)
const T& ChooseWithoutBranch(bool first, const T& a, const T& b) {
  return *ChooseWithoutBranch(first, &a, &b);
}

}  // namespace tv
