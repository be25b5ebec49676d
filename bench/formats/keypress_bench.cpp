// What each keypress converter costs on its own over the generated corpus:
// every melody is parsed and windowed first, outside the timing, then
// converted a few times. The converter's own parse call finds the parse it
// can reuse; that check is timed apart and left out of the converter's cost.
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
constexpr int kCallsPerMelody = 8;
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

double Seconds(Clock::time_point since) {
  return std::chrono::duration<double>(Clock::now() - since).count();
}

struct Timings {
  double reusedParse = 0;  // seconds in the reused-parse check alone
  double conversion = 0;   // seconds in the converter, that check included
  std::size_t bytes = 0;
};

Timings TimeRow(const Row& row, const std::vector<std::string>& corpus) {
  tv::MelodyRecord record;
  tv::InitMelodyRecord(record, "");
  SilentDialogs dialogs;
  Timings timings;
  for (const std::string& melody : corpus) {
    record.Rtttl = melody;
    const int base = tv::OctaveRange(record, kWindowSpan, dialogs).value_or(0);
    auto start = Clock::now();
    for (int call = 0; call < kCallsPerMelody; ++call) tv::ParseRtttl(record);
    timings.reusedParse += Seconds(start);
    start = Clock::now();
    for (int call = 0; call < kCallsPerMelody; ++call) {
      std::string messages;
      timings.bytes += row.convert(record, messages, base, dialogs).size();
    }
    timings.conversion += Seconds(start);
  }
  return timings;
}

}  // namespace

int main() {
  const std::vector<std::string> corpus = tv::bench::GenerateMelodyCorpus();
  const double calls = static_cast<double>(corpus.size()) * kCallsPerMelody;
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
