#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace tv {

// A run-time failure inside the parser's text routines (too many pieces, a
// position past the 16-bit range); the parser turns it into its code 9999.
class ParseFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// 1-based position of find in text searching from start (1-based), 0 when
// absent. Positions are 16-bit: one past 32767 is a ParseFailure.
int FindPosition(const std::string& text, const std::string& find, int start = 1);

// Splits text at a one-character delimiter into at most 5001 pieces, with the
// program's historical handling of doubled delimiters (see the tests).
std::vector<std::string> SplitText(char delimiter, const std::string& text);

// Replaces every occurrence of find, in one pass over the text. Throws
// ParseFailure at an occurrence that would sit past position 32767 of the
// text as replaced so far, which text then holds.
void ReplaceAll(std::string& text, const std::string& find, const std::string& replacement);

}  // namespace tv
