/*
 * Builds RTTTL text for the benchmarks from one seeded generator and reads the peak memory of the
 * process. Every header field and note is drawn from the same random stream, so adding or dropping
 * a single pick changes the melodies that follow, and with them the figures measured on them.
 */
#include "corpus/melody_corpus.h"

#include <sys/resource.h>

#include <random>

namespace tv::bench {

std::vector<std::string> GenerateMelodyCorpus(std::size_t count, unsigned seed,
                                              const CorpusShape& shape) {
  std::mt19937 random(seed);
  auto pick = [&random](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  const char* durations[] = {"1", "2", "4", "8", "16", "32"};
  const char* letters[] = {"c", "d", "e", "f", "g", "a", "b", "h", "p"};
  const int beats[] = {63, 80, 100, 112, 125, 140, 160, 180, 200, 225, 250};
  std::vector<std::string> corpus;
  corpus.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    std::string melody = "Melodia " + std::to_string(i) + ":d=" + durations[pick(2, 3)] +
                         ",o=" + std::to_string(pick(5, 6)) + ",b=" +
                         std::to_string(beats[pick(0, 10)]) + ":";
    int notes = pick(shape.fewestNotes, shape.mostNotes);
    for (int n = 0; n < notes; ++n) {
      if (n > 0) melody += shape.separator;
      // Two notes in three carry their own duration; the others leave it out and so exercise the
      // header's default.
      if (pick(0, 2) != 0) melody += durations[pick(0, 5)];
      std::string letter = letters[pick(0, 8)];
      melody += letter;
      // Short-circuiting means that p, b and e take no draw here; the other letters get a sharp
      // one time in five.
      if (letter != "p" && letter != "b" && letter != "e" && pick(0, 4) == 0) melody += "#";
      if (pick(0, 6) == 0) melody += ".";
      if (letter != "p" && pick(0, 2) == 0) melody += std::to_string(pick(4, 7));
    }
    corpus.push_back(std::move(melody));
  }
  return corpus;
}

long PeakResidentKiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

}  // namespace tv::bench
