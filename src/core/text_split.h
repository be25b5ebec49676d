#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/byte_search.h"
#include "core/melody_record.h"

namespace tv {

// A run-time failure inside the parser's text routines (too many pieces, a
// position past the 16-bit range); the parser turns it into its code 9999.
class ParseFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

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
    const std::size_t found = FindByte(delimiter, text, start);
    if (found == text.size()) {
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

// Where find starts in text searching from start, as a 1-based byte offset
// for indexing the text (0 when absent). The 16-bit limit counts characters:
// an occurrence past character 32767 is a ParseFailure.
int FindPosition(const std::string& text, const std::string& find, int start = 1);

// Splits text at a one-character delimiter into at most 5001 pieces, with the
// program's historical handling of doubled delimiters (see the tests). A
// delimiter past character 32767 of the rest of the text is a ParseFailure.
std::vector<std::string> SplitText(char delimiter, const std::string& text);

// Replaces every occurrence of find, in one pass over the text. Throws
// ParseFailure at an occurrence that would sit past character 32767 of the
// text as replaced so far, which text then holds.
void ReplaceAll(std::string& text, const std::string& find, const std::string& replacement);

}  // namespace tv
