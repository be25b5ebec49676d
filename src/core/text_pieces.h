#pragma once

#include <string_view>
#include <vector>

namespace tv {

// The pieces SplitText gives, as views into text instead of copies, for the
// parser that reads every note of a melody: at most 5001 pieces, the same
// handling of doubled delimiters, and ParseFailure for a piece that would
// end past character position 32767.
void SplitPieces(char delimiter, std::string_view text, std::vector<std::string_view>& pieces);

// Throws ParseFailure when the 1-based position of the character that
// follows before would not fit in 16 bits (past 32767).
void CheckPosition(std::string_view before);

}  // namespace tv
