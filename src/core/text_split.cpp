#include "core/text_split.h"

#include <algorithm>

#include "core/melody_record.h"

namespace tv {

int FindPosition(const std::string& text, const std::string& find, int start) {
  std::size_t found = text.find(find, static_cast<std::size_t>(start - 1));
  if (found == std::string::npos) return 0;
  if (found + 1 > 32767) throw ParseFailure("posición fuera de rango");
  return static_cast<int>(found + 1);
}

std::vector<std::string> SplitText(char delimiter, const std::string& text) {
  // The slots grow as they are filled; index 5001 is one too many.
  std::vector<std::string> slots(1);
  std::size_t start = 0;  // the rest of the text begins here
  std::size_t n = 0;
  int pos = 2;
  auto store = [&slots](std::size_t index, std::string piece) {
    if (index >= static_cast<std::size_t>(kMaxPieces)) throw ParseFailure("demasiados fragmentos");
    if (index >= slots.size()) slots.resize(index + 1);
    slots[index] = std::move(piece);
  };
  while (pos >= 2) {
    std::size_t found = text.find(delimiter, start);
    pos = found == std::string::npos ? 0 : static_cast<int>(std::min<std::size_t>(found - start + 1, 32768));
    if (pos > 32767) throw ParseFailure("posición fuera de rango");
    if (pos == 1) slots[0].clear();
    if (pos != 0) {
      store(n, text.substr(start, found - start));
      start = found + 1;
      ++n;
    } else {
      store(n, text.substr(start));
    }
  }
  slots.resize(n + 1);
  return slots;
}

std::string ReplaceAll(std::string& text, const std::string& find, const std::string& replacement) {
  if (find.empty()) return text;
  // Resume after the inserted text, so a replacement that contains find
  // cannot loop for ever.
  int pos = 1;
  while ((pos = FindPosition(text, find, pos)) != 0) {
    text.replace(static_cast<std::size_t>(pos - 1), find.size(), replacement);
    pos += static_cast<int>(replacement.size());
  }
  return text;
}

}  // namespace tv
