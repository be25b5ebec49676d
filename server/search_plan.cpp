#include "search_plan.h"

#include <algorithm>
#include <cmath>

#include "core/text_encoding.h"

namespace tv::server {

bool IsIndexable(const std::string& word) {
  return CountUtf8Chars(word).value_or(0) >= 3 && word.find('\0') == std::string::npos;
}

std::string TrigramPhrase(const std::string& word) {
  std::string phrase = "\"";
  for (const char c : word) {
    phrase += c;
    if (c == '"') {
      phrase += '"';
    }
  }
  return phrase + "\"";
}

std::vector<std::string> Trigrams(std::string_view word) {
  std::vector<std::size_t> starts;
  for (std::string_view rest = word; !rest.empty();) {
    starts.push_back(word.size() - rest.size());
    rest.remove_prefix(DecodeUtf8Char(rest).length);
  }
  starts.push_back(word.size());
  std::vector<std::string> trigrams;
  for (std::size_t i = 0; i + 3 < starts.size(); ++i) {
    std::string trigram(word.substr(starts[i], starts[i + 3] - starts[i]));
    if (std::find(trigrams.begin(), trigrams.end(), trigram) == trigrams.end()) {
      trigrams.push_back(std::move(trigram));
    }
  }
  return trigrams;
}

// The scan reads about 200 * rows / matches keys at half the cost of a
// candidate, so the two cost the same near the square root of 100 * rows.
std::size_t MostCandidatesToSort(std::int64_t rows) {
  return std::max<std::size_t>(1000, static_cast<std::size_t>(std::sqrt(100.0 * static_cast<double>(rows))));
}

}  // namespace tv::server
