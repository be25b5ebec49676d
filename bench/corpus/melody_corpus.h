#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace tv::bench {

// count RTTTL melodies of 20 to 200 notes, the same on every run: varied
// headers, durations, sharps, dots, octaves 4 to 7 and pauses.
std::vector<std::string> GenerateMelodyCorpus(std::size_t count = 10000, unsigned seed = 906);

// Peak resident memory of this process so far, in kibibytes.
long PeakResidentKiB();

}  // namespace tv::bench
