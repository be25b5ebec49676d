#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tv::server {

// How the store weighs its two plans for a search: the trigram index, whose
// candidates are read back and sorted, or the keys in reply order.

// The trigram index finds words of three characters or more; its query text
// ends at a NUL, so a word holding one is left to the exact filter.
bool IsIndexable(const std::string& word);

// A word as a quoted phrase: the index's query language then reads its
// characters as they are.
std::string TrigramPhrase(const std::string& word);

// The runs of three characters in a word, each once.
std::vector<std::string> Trigrams(std::string_view word);

// Up to this many candidates are read and sorted; beyond it, the ordered
// scan finds the first results sooner.
std::size_t MostCandidatesToSort(std::int64_t rows);

// The index gives its rows in id order, so the id of the first few tells how
// many there are in all without reading them.
inline constexpr std::size_t kDensitySample = 64;

// Estimates a connection keeps for the words and parts of words it met.
inline constexpr std::size_t kCommonWordsKept = 4096;

// What the plans cost, relative to each other (microseconds at a million
// melodies): a key read by the ordered scan, a match of three characters read
// from the index, a candidate read back and sorted.
inline constexpr double kScannedKeyCost = 0.3;
inline constexpr double kIndexMatchCost = 0.14;
inline constexpr double kCandidateCost = 1.5;

}  // namespace tv::server
