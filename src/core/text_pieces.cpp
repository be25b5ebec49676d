#include "core/text_pieces.h"

#include <algorithm>
#include <string>

#include "core/text_encoding.h"

namespace tv {

void CheckCountedPosition(std::string_view before) {
  if (CharacterCount(std::string(before)) + 1 > kLastPosition) {
    throw ParseFailure("posición fuera de rango");
  }
}

void CheckPieces(char delimiter, std::string_view text) {
  // Short texts with few delimiters cannot fail: only the others are walked.
  if (text.size() < kLastPosition &&
      std::count(text.begin(), text.end(), delimiter) + 1 < static_cast<std::ptrdiff_t>(kMaxPieces)) {
    return;
  }
  ForEachPiece(delimiter, text, [](std::size_t, std::string_view) {});
}

}  // namespace tv
