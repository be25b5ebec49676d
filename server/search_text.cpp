#include "search_text.h"

#include <array>

#include "core/text_encoding.h"

namespace tv::server {
namespace {

// ASCII replacement for U+00C0..U+00FF; 0 keeps the character as it is.
constexpr std::array<char, 64> kLatin1Fold = {
    'a', 'a', 'a', 'a', 'a', 'a', 0,   'c', 'e', 'e', 'e', 'e', 'i', 'i', 'i', 'i',  // C0-CF
    0,   'n', 'o', 'o', 'o', 'o', 'o', 0,   'o', 'u', 'u', 'u', 'u', 'y', 0,   0,    // D0-DF
    'a', 'a', 'a', 'a', 'a', 'a', 0,   'c', 'e', 'e', 'e', 'e', 'i', 'i', 'i', 'i',  // E0-EF
    0,   'n', 'o', 'o', 'o', 'o', 'o', 0,   'o', 'u', 'u', 'u', 'u', 'y', 0,   'y',  // F0-FF
};

void AppendFolded(std::string& out, char32_t code) {
  if (code >= 'A' && code <= 'Z') {
    out += static_cast<char>(code - 'A' + 'a');
  } else if (code >= 0xC0 && code <= 0xFF && kLatin1Fold[code - 0xC0] != 0) {
    out += kLatin1Fold[code - 0xC0];
  } else {
    AppendUtf8(out, code);
  }
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

}  // namespace

std::string FoldForSearch(std::string_view text) {
  std::string folded;
  folded.reserve(text.size());
  while (!text.empty()) {
    const Utf8Char c = DecodeUtf8Char(text);
    AppendFolded(folded, c.code);
    text.remove_prefix(c.length);
  }
  return folded;
}

std::string SearchKeyOf(std::string_view title, std::string_view name) {
  return FoldForSearch(title) + "\n" + FoldForSearch(name);
}

std::vector<std::string> SearchWords(std::string_view query) {
  std::vector<std::string> words;
  std::size_t pos = 0;
  while (pos < query.size()) {
    while (pos < query.size() && IsBlank(query[pos])) {
      ++pos;
    }
    const std::size_t start = pos;
    while (pos < query.size() && !IsBlank(query[pos])) {
      ++pos;
    }
    if (pos > start) {
      words.push_back(FoldForSearch(query.substr(start, pos - start)));
    }
  }
  return words;
}

}  // namespace tv::server
