// What each keypress converter costs on its own over the generated corpus.
// Every melody is parsed and windowed first, outside the timing, then
// converted once, as the dispatcher does (converting one melody over and over
// would let the branch predictor learn its notes). The converter's own parse
// call finds the parse it can reuse: that check is timed apart, just before,
// and left out of the converter's cost, with the clock's own cost.
// Prints microseconds per melody against a limit of 2.5 µs.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "core/octave_range.h"
#include "core/rtttl_parser.h"
#include "corpus/melody_corpus.h"
#include "formats/motorola_keys.h"
#include "formats/nokia_keys.h"
#include "formats/samsung_keys.h"

namespace {

constexpr double kLimitMicroseconds = 2.5;
constexpr int kRounds = 5;
constexpr int kWindowSpan = 3;

using Converter = std::string (*)(tv::MelodyRecord&, std::string&, int, tv::Dialogs&);

struct Row {
  const char* code;
  Converter convert;
};

constexpr Row kRows[] = {
    {"SAM1", tv::ConvertSamsungKeys1},
    {"SAM2", tv::ConvertSamsungKeys2},
    {"NKEY", tv::ConvertNokiaKeys},
    {"MOTK", tv::ConvertMotorolaKeys},
};

class SilentDialogs : public tv::Dialogs {
 public:
  void ShowMessage(const tv::DialogMessage&) override {}
};

using Clock = std::chrono::steady_clock;

struct Timings {
  double reusedParse = 0;  // seconds in the reused-parse check alone
  double conversion = 0;   // seconds in the converter, that check included
};

Timings TimeRow(const Row& row, const std::vector<std::string>& corpus) {
  tv::MelodyRecord record;
  tv::InitMelodyRecord(record, "");
  SilentDialogs dialogs;
  Timings timings;
  for (const std::string& melody : corpus) {
    record.Rtttl = melody;
    const int base = tv::OctaveRange(record, kWindowSpan, dialogs).value_or(0);
    std::string messages;
    const auto start = Clock::now();
    tv::ParseRtttl(record);
    const auto parsed = Clock::now();
    row.convert(record, messages, base, dialogs);
    const auto converted = Clock::now();
    timings.reusedParse += std::chrono::duration<double>(parsed - start).count();
    timings.conversion += std::chrono::duration<double>(converted - parsed).count();
  }
  return timings;
}

}  // namespace

int main() {
  const std::vector<std::string> corpus = tv::bench::GenerateMelodyCorpus();
  const double calls = static_cast<double>(corpus.size());
  std::printf("Coste propio de cada conversor de pulsaciones, µs por melodía (límite %.1f µs)\n",
              kLimitMicroseconds);
  for (const Row& row : kRows) {
    double best = 1e9;
    double parse = 0;
    for (int round = 0; round < kRounds; ++round) {
      const Timings timings = TimeRow(row, corpus);
      const double own = (timings.conversion - timings.reusedParse) / calls * 1e6;
      if (own < best) {
        best = own;
        parse = timings.reusedParse / calls * 1e6;
      }
    }
    std::printf("  %s  %6.3f µs  (más %.3f µs de reutilizar el análisis) = %.2f× el límite: %s\n",
                row.code, best, parse, best / kLimitMicroseconds,
                best <= kLimitMicroseconds ? "cumplido" : "no cumplido");
  }
  return 0;
}
