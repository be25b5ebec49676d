#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "core/melody_record.h"
#include "core/text_split.h"

namespace tv {

// The last 1-based position the program's texts count to (16 bits).
inline constexpr std::size_t kLastPosition = 32767;

// Throws ParseFailure when the 1-based position of the character that
// follows before would not fit in 16 bits (past kLastPosition).
void CheckCountedPosition(std::string_view before);
inline void CheckPosition(std::string_view before) {
  // Characters never outnumber bytes, so only long texts need counting.
  if (before.size() + 1 > kLastPosition) CheckCountedPosition(before);
}

// Walks the slots SplitText fills, in the order it fills them, handing
// visit(slot, piece) views into text instead of copies, for the parser that
// reads every note of a melody: at most 5001 slots, the same handling of
// doubled delimiters (an empty piece ends the walk, empties slot 0 and adds
// one empty slot), ParseFailure for a piece that ends past character
// position 32767. A slot visited twice holds the later piece. Gives the
// number of slots.
template <typename Visit>
std::size_t ForEachPiece(char delimiter, std::string_view text, Visit&& visit) {
  auto store = [&visit](std::size_t slot, std::string_view piece) {
    if (slot >= static_cast<std::size_t>(kMaxPieces)) throw ParseFailure("demasiados fragmentos");
    visit(slot, piece);
  };
  std::size_t start = 0;  // the rest of the text begins here
  for (std::size_t slot = 0;; ++slot) {
    // A loop rather than memchr: most pieces are a few bytes long.
    const auto at = std::find(text.begin() + static_cast<std::ptrdiff_t>(start), text.end(), delimiter);
    const auto found = static_cast<std::size_t>(at - text.begin());
    if (at == text.end()) {
      store(slot, text.substr(start));
      return slot + 1;
    }
    const std::string_view piece = text.substr(start, found - start);
    CheckPosition(piece);
    store(slot, piece);
    start = found + 1;
    if (piece.empty()) {
      visit(0, std::string_view());
      visit(slot + 1, std::string_view());
      return slot + 2;
    }
  }
}

// The most slots ForEachPiece fills (one more than the delimiters); throws
// the ParseFailure it would, before anything is visited.
std::size_t MostPieces(char delimiter, std::string_view text);

}  // namespace tv
