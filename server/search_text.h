#pragma once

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

// The words of a query, folded, in order; blanks of any kind separate them.
std::vector<std::string> SearchWords(std::string_view query);

}  // namespace tv::server
