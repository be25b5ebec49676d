#include "core/text_split.h"

#include "core/melody_record.h"

namespace tv {

int FindPosition(const std::string& text, const std::string& find, int start) {
  std::size_t found = text.find(find, static_cast<std::size_t>(start - 1));
  if (found == std::string::npos) return 0;
  if (found + 1 > 32767) throw ParseFailure("posición fuera de rango");
  return static_cast<int>(found + 1);
}

std::vector<std::string> SplitText(char delimiter, const std::string& text) {
  std::vector<std::string> slots(kMaxPieces);
  std::string rest = text;
  std::size_t n = 0;
  int pos = 2;
  auto store = [&](std::size_t index, std::string piece) {
    if (index >= slots.size()) throw ParseFailure("demasiados fragmentos");
    slots[index] = std::move(piece);
  };
  while (pos >= 2) {
    pos = FindPosition(rest, std::string(1, delimiter));
    if (pos == 1) slots[0].clear();
    if (pos != 0) {
      store(n, rest.substr(0, static_cast<std::size_t>(pos - 1)));
      rest.erase(0, static_cast<std::size_t>(pos));
      ++n;
    } else {
      store(n, rest);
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
