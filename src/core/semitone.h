#pragma once

#include <optional>
#include <string_view>

namespace tv {

// The semitone of a parsed note text within its octave, "c" 0 to "b" 11
// (exact, lower case, "#" after the letter); nothing for a pause or any
// other text.
constexpr std::optional<int> SemitoneOf(std::string_view note) {
  // The semitone of each letter a to g, and whether a sharp may follow it.
  constexpr int kLetterSemitones[] = {9, 11, 0, 2, 4, 5, 7};
  constexpr bool kTakesSharp[] = {true, false, true, true, false, true, true};
  if (note.empty() || note.size() > 2 || note[0] < 'a' || note[0] > 'g') return std::nullopt;
  const auto letter = static_cast<std::size_t>(note[0] - 'a');
  if (note.size() == 1) return kLetterSemitones[letter];
  if (note[1] != '#' || !kTakesSharp[letter]) return std::nullopt;
  return kLetterSemitones[letter] + 1;
}

}  // namespace tv
