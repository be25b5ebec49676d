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

void ReplaceAll(std::string& text, const std::string& find, const std::string& replacement) {
  if (find.empty()) return;
  std::string replaced;
  replaced.reserve(text.size());
  std::size_t start = 0;  // the rest of text begins here
  for (std::size_t found; (found = text.find(find, start)) != std::string::npos;
       start = found + find.size()) {
    // Positions count in the text as replaced so far, as FindPosition would see it.
    if (replaced.size() + (found - start) + 1 > 32767) {
      text = replaced.append(text, start, std::string::npos);
      throw ParseFailure("posición fuera de rango");
    }
    replaced.append(text, start, found - start);
    replaced += replacement;
  }
  replaced.append(text, start, std::string::npos);
  text = std::move(replaced);
}

}  // namespace tv
