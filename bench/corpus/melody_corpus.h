#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace tv::bench {

// How many notes each generated melody has and what separates them.
struct CorpusShape {
  int fewestNotes = 20;
  int mostNotes = 200;
  const char* separator = ",";
};

// count RTTTL melodies, the same on every run: varied headers, durations,
// sharps, dots, octaves 4 to 7 and pauses.
std::vector<std::string> GenerateMelodyCorpus(std::size_t count = 10000, unsigned seed = 906,
                                              const CorpusShape& shape = {});

// Peak resident memory of this process so far, in kibibytes.
long PeakResidentKiB();

}  // namespace tv::bench
