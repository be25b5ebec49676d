/*
 * Turns titles, names and queries into the same folded form, so that a search is a plain byte
 * comparison. SearchKeyOf builds the key of a melody, SearchWords splits and folds a query, and
 * HoldsEveryWord tests one against the other. Keys kept in a database were folded by the rules of
 * their day: changing the rules here makes them disagree with new queries until they are built
 * again.
 */
#include "search_text.h"

#include <algorithm>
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

// U+00C9 gives index 9 of the table, so É becomes a plain e; U+00D7 finds a 0 there and is written
// back as UTF-8.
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
  // SearchWords splits at a newline, so no word it returns can hold one, and none can match across
  // the title and the name.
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
    // Blanks at the end of the query leave pos equal to start; an empty word would match every
    // key.
    if (pos > start) {
      std::string word = FoldForSearch(query.substr(start, pos - start));
      // Compared after folding, so "Él el" yields the single word "el".
      if (std::find(words.begin(), words.end(), word) == words.end()) {
        words.push_back(std::move(word));
      }
    }
  }
  return words;
}

std::string TooManyWordsMessage() {
  return "La búsqueda tiene demasiadas palabras: escribe como mucho " + std::to_string(kMaxSearchWords) + ".";
}

bool HoldsEveryWord(std::string_view key, const std::vector<std::string>& words) {
  // With no words this is true for any key.
  return std::all_of(words.begin(), words.end(),
                     [key](const std::string& word) { return key.find(word) != std::string_view::npos; });
}

}  // namespace tv::server
