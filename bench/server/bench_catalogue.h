#pragma once

#include <cstddef>
#include <random>
#include <string>
#include <vector>

#include "catalogue/protocol.h"

namespace tv::bench {

// The words the generated titles are made of, sixty Spanish words.
const std::vector<std::string>& BenchTitleWords();

// count generated melodies, the same on every run, stored as an upload of
// them would be: a title of three of the words and the melody's number, file
// name "tono_" + number.
std::vector<StoredMelody> GenerateBenchCatalogue(std::size_t count);

}  // namespace tv::bench
