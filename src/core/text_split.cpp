#include "core/text_split.h"


#include "core/text_encoding.h"
#include "core/text_replace.h"

namespace tv {
namespace {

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
  CheckPosition(std::string_view(text).substr(0, found));
  return static_cast<int>(found + 1);
}

void CheckCountedPosition(std::string_view before) {
  if (CharacterCount(before) + 1 > kLastPosition) FailPastLastPosition();
}

std::size_t MostPieces(char delimiter, std::string_view text) {
  const std::size_t most = CountByte(delimiter, text) + 1;
  // Short texts with few delimiters cannot fail: only the others are walked.
  if (text.size() >= kLastPosition || most >= static_cast<std::size_t>(kMaxPieces)) {
    ForEachPiece(delimiter, text, [](std::size_t, std::string_view) {});
  }
  return most;
}

std::vector<std::string> SplitText(char delimiter, const std::string& text) {
  std::vector<std::string> slots;
  const std::size_t count = ForEachPiece(delimiter, text, [&slots](std::size_t slot, std::string_view piece) {
    if (slot >= slots.size()) slots.resize(slot + 1);
    slots[slot].assign(piece);
  });
  slots.resize(count);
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
