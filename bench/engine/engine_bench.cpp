// Parses and rewrites at tempo 125 a generated corpus of 10,000 melodies;
// reports melodies per second, the parse cost per note of a long melody
// against a short one (blanks included), and the peak resident memory.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "core/rtttl_parser.h"
#include "corpus/melody_corpus.h"
#include "formats/tempo125.h"

namespace {

// Built on the first call and kept until the process ends, so both benchmarks work on the same
// melodies.
const std::vector<std::string>& Corpus() {
  static const std::vector<std::string> corpus = tv::bench::GenerateMelodyCorpus();
  return corpus;
}

void BM_ParseCorpus(benchmark::State& state) {
  tv::MelodyRecord record;
  tv::InitMelodyRecord(record, "");
  for (auto _ : state) {
    for (const std::string& melody : Corpus()) {
      record.Rtttl = melody;
      benchmark::DoNotOptimize(tv::ParseRtttl(record));
    }
  }
  // kIsRate makes the library divide this total by the measured time: 3 iterations over 10,000
  // melodies hand it 30,000.
  state.counters["melodias/s"] = benchmark::Counter(
      static_cast<double>(state.iterations() * Corpus().size()), benchmark::Counter::kIsRate);
}

void BM_Tempo125Corpus(benchmark::State& state) {
  tv::MelodyRecord record;
  tv::InitMelodyRecord(record, "");
  std::size_t failures = 0;
  for (auto _ : state) {
    for (const std::string& melody : Corpus()) {
      record.Rtttl = melody;
      std::string out = tv::RtttlAtTempo125(record);
      // An empty text is how a melody that could not be rewritten shows itself.
      failures += out.empty() ? 1 : 0;
      benchmark::DoNotOptimize(out);
    }
  }
  state.counters["melodias/s"] = benchmark::Counter(
      static_cast<double>(state.iterations() * Corpus().size()), benchmark::Counter::kIsRate);
  // The count grows over all the iterations, so it is divided by them: 12 failures in 3 iterations
  // are reported as 4 per pass.
  state.counters["fallidas"] = static_cast<double>(failures) / static_cast<double>(state.iterations());
}

// Parse time per note of a melody of that many notes, separated by ", ".
double NanosecondsPerNote(int notes) {
  std::string melody = "Blancos:d=4,o=5,b=125:8c#6";
  // Starts at 1 because the header line above already holds the first note.
  for (int i = 1; i < notes; ++i) melody += ", 8c#6";
  tv::MelodyRecord record;
  tv::InitMelodyRecord(record, "");
  // Both lengths time the same 2,000,000 notes: 100,000 runs of 20 notes or 500 runs of 4,000.
  // Longer melodies than that still get one run; notes must be above zero, as it is a divisor here
  // and below.
  const int runs = std::max(1, 2000000 / notes);
  const auto start = std::chrono::steady_clock::now();
  for (int run = 0; run < runs; ++run) {
    record.Rtttl = melody;
    benchmark::DoNotOptimize(tv::ParseRtttl(record));
  }
  const std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - start;
  return spent.count() / runs / notes;
}

BENCHMARK(BM_ParseCorpus)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Tempo125Corpus)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  const double shortCost = NanosecondsPerNote(20);
  const double longCost = NanosecondsPerNote(4000);
  std::printf("Coste por nota: %.1f ns con 20 notas, %.1f ns con 4000; razón %.2f (límite 1,5)\n",
              shortCost, longCost, longCost / shortCost);
  // A high-water mark of the whole process, so it also covers the corpus and the benchmarks run
  // before.
  std::printf("Memoria residente máxima: %ld KiB\n", tv::bench::PeakResidentKiB());
  return 0;
}
