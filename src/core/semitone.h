#pragma once

#include <array>
#include <optional>
#include <string>

namespace tv {

// The semitone of a parsed note text within its octave, "c" 0 to "b" 11
// (exact, lower case, "#" after the letter); nothing for a pause or any
// other text.
inline std::optional<int> SemitoneOf(const std::string& note) {
  static constexpr std::array<const char*, 12> kNames = {"c",  "c#", "d",  "d#", "e",  "f",
                                                         "f#", "g",  "g#", "a",  "a#", "b"};
  for (std::size_t s = 0; s < kNames.size(); ++s) {
    if (note == kNames[s]) return static_cast<int>(s);
  }
  return std::nullopt;
}

}  // namespace tv
