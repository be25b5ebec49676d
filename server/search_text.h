#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tv::server {

// Folds a UTF-8 text for matching: lower case, Latin accents and diaereses
// dropped, ñ and ç kept as n and c. Bytes that are not valid UTF-8 are read
// as Latin-1, so an old Windows-1252 query still matches.
std::string FoldForSearch(std::string_view text);

// The folded text a search matches against: title and name apart, so that no
// word is found across the two. Stores order their search results by it.
std::string SearchKeyOf(std::string_view title, std::string_view name);

// The distinct words of a query, folded, in the order they first appear;
// blanks of any kind separate them.
std::vector<std::string> SearchWords(std::string_view query);

// A search takes at most this many distinct words.
inline constexpr std::size_t kMaxSearchWords = 32;
std::string TooManyWordsMessage();

// Whether every word occurs in the folded key, anywhere, even inside a longer word.
bool HoldsEveryWord(std::string_view key, const std::vector<std::string>& words);

}  // namespace tv::server
