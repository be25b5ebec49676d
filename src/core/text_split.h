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

// Where find starts in text searching from start, as a 1-based byte offset
// for indexing the text (0 when absent). The 16-bit limit counts characters:
// an occurrence past character 32767 is a ParseFailure.
int FindPosition(const std::string& text, const std::string& find, int start = 1);

// Splits text at a one-character delimiter into at most 5001 pieces, with the
// program's historical handling of doubled delimiters (see the tests). A
// delimiter past character 32767 of the rest of the text is a ParseFailure.
std::vector<std::string> SplitText(char delimiter, const std::string& text);

// Replaces every occurrence of find, in one pass over the text. Throws
// ParseFailure at an occurrence that would sit past character 32767 of the
// text as replaced so far, which text then holds.
void ReplaceAll(std::string& text, const std::string& find, const std::string& replacement);

}  // namespace tv
