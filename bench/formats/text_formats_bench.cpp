// Converts the generated 10,000-melody corpus with each composer, keypress
// and text row, as "Visualizar melodía" does (octave window, then the
// converter); reports melodies per second per format.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "corpus/melody_corpus.h"
#include "formats/dispatched_conversion.h"

namespace {

const std::vector<std::string>& Corpus() {
  static const std::vector<std::string> corpus = tv::bench::GenerateMelodyCorpus();
  return corpus;
}

// One conversion object serves all the iterations and is set up outside the timed loop. Its
// counters are never reset, so they are divided by the iterations afterwards to give figures per
// pass.
void ConvertCorpus(benchmark::State& state, const std::string& model) {
  tv::bench::DispatchedConversion conversion(model);
  for (auto _ : state) {
    for (const std::string& melody : Corpus()) benchmark::DoNotOptimize(conversion.Convert(melody));
  }
  const auto runs = static_cast<double>(state.iterations());
  state.counters["melodias/s"] = benchmark::Counter(
      runs * static_cast<double>(Corpus().size()), benchmark::Counter::kIsRate);
  state.counters["fallidas"] = static_cast<double>(conversion.failures) / runs;
  state.counters["mensajes"] = static_cast<double>(conversion.messages()) / runs;
  // Divided twice, by passes and by melodies: 60,000,000 bytes after 3 passes over 10,000 melodies
  // are 2,000 bytes per melody.
  state.counters["bytes/melodia"] =
      static_cast<double>(conversion.resultBytes) / runs / static_cast<double>(Corpus().size());
}

struct Format {
  const char* name;
  const char* model;
};

// The first text is only the label in the report; the second reaches the dispatcher as it stands,
// leading blank included.
constexpr Format kFormats[] = {
    {"NokiaComposer", " Compositor"},
    {"NokiaKeys", " Pulsaciones"},
    {"SamsungKeys1", " Pulsaciones tipo 1"},
    {"SamsungKeys2", " Pulsaciones tipo 2"},
    {"MotorolaKeys", " Motorola Pulsaciones Tipo 1"},
    {"MotorolaSms", " Motorola por SMS"},
    {"IMelody", " IMelody"},
    {"MotorolaIMelody", " Motorola iMelody"},
    {"EMelody", " EMelody"},
    {"TriumMdy", "MDY (cable)"},
    {"RtttlTempo125", " RTTTL (cable-Tempo125)"},
};

}  // namespace

int main(int argc, char** argv) {
  Corpus();  // generated once, outside the timings
  for (const Format& format : kFormats) {
    // Registered at run time, one benchmark per row, which must happen before
    // RunSpecifiedBenchmarks. The model goes in as a std::string because ConvertCorpus takes one
    // by reference.
    benchmark::RegisterBenchmark(format.name, ConvertCorpus, std::string(format.model))
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // Printed last, so the peak takes in every format that ran as well as the corpus.
  std::printf("Memoria residente máxima: %ld KiB\n", tv::bench::PeakResidentKiB());
  return 0;
}
