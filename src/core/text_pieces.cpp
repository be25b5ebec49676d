#include "core/text_pieces.h"

#include <string>

#include "core/melody_record.h"
#include "core/text_encoding.h"
#include "core/text_split.h"

namespace tv {

void CheckPosition(std::string_view before) {
  constexpr std::size_t kLastPosition = 32767;
  // Characters never outnumber bytes, so only long texts need counting.
  if (before.size() + 1 <= kLastPosition) return;
  if (CharacterCount(std::string(before)) + 1 > kLastPosition) {
    throw ParseFailure("posición fuera de rango");
  }
}

void SplitPieces(char delimiter, std::string_view text, std::vector<std::string_view>& pieces) {
  pieces.assign(1, std::string_view());
  std::size_t start = 0;  // the rest of the text begins here
  auto store = [&pieces](std::size_t index, std::string_view piece) {
    if (index >= static_cast<std::size_t>(kMaxPieces)) throw ParseFailure("demasiados fragmentos");
    if (index >= pieces.size()) pieces.resize(index + 1);
    pieces[index] = piece;
  };
  for (std::size_t n = 0;; ++n) {
    std::size_t found = text.find(delimiter, start);
    if (found == std::string_view::npos) {
      store(n, text.substr(start));
      pieces.resize(n + 1);
      return;
    }
    CheckPosition(text.substr(start, found - start));
    store(n, text.substr(start, found - start));
    start = found + 1;
    if (pieces[n].empty()) {
      // An empty piece ends the split and empties the first slot.
      pieces[0] = std::string_view();
      pieces.resize(n + 2);
      return;
    }
  }
}

}  // namespace tv
