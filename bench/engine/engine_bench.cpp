// Parses and rewrites at tempo 125 a generated corpus of 10,000 melodies;
// reports melodies per second and the peak resident memory.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "core/rtttl_parser.h"
#include "corpus/melody_corpus.h"
#include "formats/tempo125.h"

namespace {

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
      failures += out.empty() ? 1 : 0;
      benchmark::DoNotOptimize(out);
    }
  }
  state.counters["melodias/s"] = benchmark::Counter(
      static_cast<double>(state.iterations() * Corpus().size()), benchmark::Counter::kIsRate);
  state.counters["fallidas"] = static_cast<double>(failures) / static_cast<double>(state.iterations());
}

BENCHMARK(BM_ParseCorpus)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Tempo125Corpus)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("Memoria residente máxima: %ld KiB\n", tv::bench::PeakResidentKiB());
  return 0;
}
