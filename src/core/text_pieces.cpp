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

std::size_t MostPieces(char delimiter, std::string_view text) {
  const auto most = static_cast<std::size_t>(std::count(text.begin(), text.end(), delimiter)) + 1;
  // Short texts with few delimiters cannot fail: only the others are walked.
  if (text.size() >= kLastPosition || most >= static_cast<std::size_t>(kMaxPieces)) {
    ForEachPiece(delimiter, text, [](std::size_t, std::string_view) {});
  }
  return most;
}

}  // namespace tv
