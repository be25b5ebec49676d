#include "core/text_split.h"

#include "core/melody_record.h"
#include "core/text_encoding.h"
#include "core/text_replace.h"

namespace tv {
namespace {

constexpr std::size_t kLastPosition = 32767;

// True when the character after these is past the last 16-bit position.
// Characters never outnumber bytes, so a short text needs no counting.
bool PastLastPosition(std::string_view before) {
  return before.size() >= kLastPosition && CharacterCount(before) >= kLastPosition;
}

[[noreturn]] void FailPastLastPosition() { throw ParseFailure("posición fuera de rango"); }

// The characters of a text that only grows at its end, counted once each.
class GrowingCount {
 public:
  std::size_t Of(std::string_view text) {
    counted_ += CharacterCount(text.substr(bytes_));
    bytes_ = text.size();
    return counted_;
  }

 private:
  std::size_t bytes_ = 0;
  std::size_t counted_ = 0;
};

}  // namespace

int FindPosition(const std::string& text, const std::string& find, int start) {
  std::size_t found = text.find(find, static_cast<std::size_t>(start - 1));
  if (found == std::string::npos) return 0;
  if (PastLastPosition(std::string_view(text).substr(0, found))) FailPastLastPosition();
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
    if (found != std::string::npos && PastLastPosition(std::string_view(text).substr(start, found - start))) {
      FailPastLastPosition();
    }
    // Only whether the delimiter is absent, first or further on matters here.
    pos = found == std::string::npos ? 0 : found == start ? 1 : 2;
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
  GrowingCount replacedCharacters;
  auto fits = [&replacedCharacters](std::string_view replaced, std::string_view skipped) {
    // Positions count in the text as replaced so far, as FindPosition would see it.
    if (replaced.size() + skipped.size() < kLastPosition) return true;
    return replacedCharacters.Of(replaced) + CharacterCount(skipped) < kLastPosition;
  };
  if (!ReplaceEach(text, find, replacement, fits)) FailPastLastPosition();
}

}  // namespace tv
