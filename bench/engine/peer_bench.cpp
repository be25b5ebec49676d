// The engine side by side with libgammu on one core, in one run, over the
// generated corpus of 10,000 melodies of 20 to 200 notes: RTTTL to MIDI bytes,
// RTTTL to Nokia composer text, every table row through the dispatcher, and
// the cost per note from 20 to 4,000 notes with and without blanks. Prints
// every ratio with its goal.
//   peer_bench [--volcar-midi FICHERO]   also writes the corpus' MIDI files
//                                        there (length, then bytes), for cmp
#include <dlfcn.h>
#include <sched.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

extern "C" {
#include <gammu.h>
}

#include "core/rtttl_parser.h"
#include "core/text_split.h"
#include "corpus/melody_corpus.h"
#include "formats/dispatched_conversion.h"
#include "formats/phone_models.h"
#include "midi/midi_file.h"

namespace {

// The name under which libgammu finds the melody held in memory (an array, as
// its reader takes a char*), and that melody's text while it is read.
char melodyInMemoryName[] = "/tonoverbena/melodia-en-memoria";
const std::string* melodyInMemory = nullptr;

}  // namespace

// libgammu reads ring tones only by file name, through fopen64 (the symbol it
// imports). The reserved name opens the melody held in memory, without a system
// call; every other name goes to the C library.
extern "C" FILE* fopen64(const char* name, const char* mode) {
  if (melodyInMemory != nullptr && std::strcmp(name, melodyInMemoryName) == 0) {
    return fmemopen(const_cast<char*>(melodyInMemory->data()), melodyInMemory->size(), "r");
  }
  using Open = FILE* (*)(const char*, const char*);
  static const Open open = reinterpret_cast<Open>(dlsym(RTLD_NEXT, "fopen64"));
  return open(name, mode);
}

namespace {

using Corpus = std::vector<std::string>;
constexpr const char* kComposerModel = " Compositor";
constexpr int kRounds = 3;

// The digest of the corpus' MIDI files as the writer produced them before it
// wrote into one reused buffer; any change to the bytes shows here.
constexpr std::uint64_t kEarlierMidiDigest = 0xce706546c8d642dfULL;

void PinToOneCore() {
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(sched_getcpu(), &one);
  sched_setaffinity(0, sizeof one, &one);
}

using Conversion = std::function<void(const std::string&)>;

// Melodies per second of one pass over the whole corpus.
double OneRound(const Corpus& corpus, const Conversion& convert) {
  auto start = std::chrono::steady_clock::now();
  for (const std::string& melody : corpus) convert(melody);
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return static_cast<double>(corpus.size()) / seconds;
}

// Melodies per second, the best of a few rounds over the whole corpus.
double PerSecond(const Corpus& corpus, const Conversion& convert) {
  double best = 0;
  for (int round = 0; round < kRounds; ++round) best = std::max(best, OneRound(corpus, convert));
  return best;
}

// The best rates of two conversions measured in turns, round after round, so
// that a machine busy for a while slows both alike.
struct TwoRates {
  double first = 0;
  double second = 0;
};

TwoRates InTurns(const Corpus& firstCorpus, const Conversion& first, const Corpus& secondCorpus,
                 const Conversion& second) {
  TwoRates best;
  for (int round = 0; round < kRounds; ++round) {
    best.first = std::max(best.first, OneRound(firstCorpus, first));
    best.second = std::max(best.second, OneRound(secondCorpus, second));
  }
  return best;
}

enum class Goal { AtLeast, AtMost };

void PrintRatio(const char* what, double ratio, Goal goal, double limit) {
  bool met = goal == Goal::AtLeast ? ratio >= limit : ratio <= limit;
  std::printf("  %s = %.2f×   (objetivo %s %.1f×: %s)\n", what, ratio,
              goal == Goal::AtLeast ? "≥" : "≤", limit, met ? "cumplido" : "no cumplido");
}

// The corpus as libgammu is given it: gammu's reader drops a last note that no
// line end follows.
Corpus WithLineEnds(const Corpus& corpus) {
  Corpus texts;
  texts.reserve(corpus.size());
  for (const std::string& melody : corpus) texts.push_back(melody + "\n");
  return texts;
}

// libgammu reads each melody from memory (see fopen64 above) and writes into a
// memory stream.
class Gammu {
 public:
  Gammu()
      : ringtone_(std::make_unique<GSM_Ringtone>()),
        out_(fmemopen(buffer_.data(), buffer_.size(), "w")) {
    if (out_ == nullptr) throw std::runtime_error("no memory stream for libgammu");
  }
  ~Gammu() { std::fclose(out_); }
  Gammu(const Gammu&) = delete;
  Gammu& operator=(const Gammu&) = delete;

  // Reads text, a melody with its line end, and writes it with saver, counting
  // the melodies it fails.
  void Convert(const std::string& text, GSM_Error (*saver)(FILE*, GSM_Ringtone*)) {
    failures += Written(text, saver) > 0 ? 0 : 1;
  }

  std::size_t failures = 0;

 private:
  long Written(const std::string& text, GSM_Error (*saver)(FILE*, GSM_Ringtone*)) {
    melodyInMemory = &text;
    ringtone_->Format = RING_NOTETONE;
    GSM_Error read = GSM_ReadRingtoneFile(melodyInMemoryName, ringtone_.get());
    melodyInMemory = nullptr;
    if (read != ERR_NONE) return 0;
    std::rewind(out_);
    if (saver(out_, ringtone_.get()) != ERR_NONE) return 0;
    std::fflush(out_);
    return std::ftell(out_);
  }

  std::unique_ptr<GSM_Ringtone> ringtone_;  // too large for the stack
  std::vector<char> buffer_ = std::vector<char>(1 << 20);
  FILE* out_;
};

// The project's RTTTL to MIDI, parsed into one record and written into one buffer.
class OurMidi {
 public:
  OurMidi() { tv::InitMelodyRecord(record_, ""); }
  bool Parse(const std::string& melody) {
    record_.Rtttl = melody;
    return tv::ParseRtttl(record_) == 0;
  }
  const tv::MidiBytes* Write() { return tv::BuildMidiFile(record_, bytes_) ? &bytes_ : nullptr; }

 private:
  tv::MelodyRecord record_;
  tv::MidiBytes bytes_;  // one buffer for every melody
};

// FNV-1a over every file's length and bytes, in corpus order.
class Digest {
 public:
  void Add(const std::string& bytes) {
    Mix(std::to_string(bytes.size()) + ":");
    Mix(bytes);
  }
  std::uint64_t value = 0xcbf29ce484222325ULL;

 private:
  void Mix(const std::string& bytes) {
    for (unsigned char byte : bytes) value = (value ^ byte) * 0x100000001b3ULL;
  }
};

void CheckMidiBytes(const Corpus& corpus, const char* dumpPath) {
  OurMidi ours;
  Digest digest;
  std::ofstream dump;
  if (dumpPath != nullptr) dump.open(dumpPath, std::ios::binary);
  std::size_t written = 0;
  for (const std::string& melody : corpus) {
    ours.Parse(melody);
    const tv::MidiBytes* bytes = ours.Write();
    std::string file = bytes != nullptr ? *bytes : std::string();
    written += bytes != nullptr ? 1 : 0;
    digest.Add(file);
    if (dump.is_open()) dump << file.size() << '\n' << file;
  }
  std::printf("  %zu ficheros MIDI, resumen %016llx: %s\n", written,
              static_cast<unsigned long long>(digest.value),
              digest.value == kEarlierMidiDigest ? "idénticos a los del escritor anterior"
                                                 : "DISTINTOS de los del escritor anterior");
}

void MidiSideBySide(const Corpus& corpus, const Corpus& gammuTexts) {
  std::printf("RTTTL → MIDI en memoria\n");
  OurMidi ours;
  std::size_t unwritten = 0;
  Gammu gammu;
  const auto [project, peer] = InTurns(
      corpus,
      [&](const std::string& m) {
        ours.Parse(m);
        unwritten += ours.Write() != nullptr ? 0 : 1;
      },
      gammuTexts, [&](const std::string& t) { gammu.Convert(t, GSM_SaveRingtoneMidi); });
  std::printf("  proyecto %.0f melodías/s (%zu sin convertir), libgammu %.0f melodías/s (%zu sin "
              "convertir)\n",
              project, unwritten / kRounds, peer, gammu.failures / kRounds);
  PrintRatio("proyecto/gammu", project / peer, Goal::AtLeast, 3.0);
  // The writer's time is that of parse and write minus that of parsing alone,
  // over the same melodies: each melody is written right after its parse, its
  // record still in cache as in a real conversion.
  double parses = PerSecond(corpus, [&](const std::string& m) { ours.Parse(m); });
  double writes = 1 / (1 / project - 1 / parses);
  double parseShare = project / parses;
  std::printf("  solo leer el RTTTL %.0f melodías/s, solo escribir el MIDI %.0f melodías/s:\n"
              "  leer %.0f %% del tiempo, escribir %.0f %%\n",
              parses, writes, 100 * parseShare, 100 * (1 - parseShare));
}

void ComposerSideBySide(const Corpus& corpus, const Corpus& gammuTexts) {
  std::printf("RTTTL → texto del compositor Nokia\n");
  tv::bench::DispatchedConversion ours(kComposerModel);
  // libgammu has no composer text of its own (the gammu program prints it);
  // its nearest in-library text writer is RTTTL.
  Gammu gammu;
  const auto [project, peer] = InTurns(
      corpus, [&](const std::string& m) { ours.Convert(m); }, gammuTexts,
      [&](const std::string& t) { gammu.Convert(t, GSM_SaveRingtoneRttl); });
  std::printf("  proyecto %.0f melodías/s (%zu sin convertir), libgammu (RTTTL → texto RTTTL) %.0f "
              "melodías/s (%zu sin convertir)\n",
              project, ours.failures / kRounds, peer, gammu.failures / kRounds);
  PrintRatio("proyecto/gammu", project / peer, Goal::AtLeast, 3.0);
}

void EveryRow(const Corpus& corpus) {
  std::printf("Cada fila de la tabla por el despachador (objetivo ≥ 200000 melodías/s)\n");
  for (const std::string& row : tv::BuildPhoneModelTable()) {
    if (row.empty()) continue;
    std::vector<std::string> fields = tv::SplitText('^', row);
    tv::bench::DispatchedConversion conversion(fields[1]);
    // Rows that save a file ask for a name first; without a dialog they stop there.
    if (conversion.Convert(corpus.front()) == tv::ConversionOutcome::Cancelled) {
      std::printf("  %-6s %-34s (guarda un fichero: fuera de esta medida)\n", fields[2].c_str(),
                  fields[1].c_str());
      continue;
    }
    double rate = PerSecond(corpus, [&](const std::string& m) { conversion.Convert(m); });
    std::printf("  %-6s %-34s %8.0f melodías/s  = %.2f× el objetivo: %s\n", fields[2].c_str(),
                fields[1].c_str(), rate, rate / 200000, rate >= 200000 ? "cumplido" : "no cumplido");
  }
}

// Melodies that all have the same number of notes and separator.
struct NoteCountCorpus {
  int notes;
  const char* separator;
  Corpus melodies;
};

std::vector<NoteCountCorpus> NoteCountCorpora() {
  std::vector<NoteCountCorpus> corpora;
  for (const char* separator : {",", ", "}) {
    for (int notes : {20, 200, 1000, 4000}) {
      const int melodies = std::max(20, 400000 / notes);
      corpora.push_back({notes, separator,
                         tv::bench::GenerateMelodyCorpus(static_cast<std::size_t>(melodies), 17,
                                                         {notes, notes, separator})});
    }
  }
  return corpora;
}

void CostPerNote() {
  std::printf("Coste por nota de 20 a 4000 notas, con y sin blancos (objetivo ≤ 1.5×)\n");
  const std::vector<NoteCountCorpus> corpora = NoteCountCorpora();
  OurMidi midi;
  tv::bench::DispatchedConversion composer(kComposerModel);
  const std::pair<const char*, Conversion> conversions[] = {
      {"RTTTL → MIDI", [&](const std::string& m) { midi.Parse(m), midi.Write(); }},
      {"compositor Nokia", [&](const std::string& m) { composer.Convert(m); }},
  };
  for (const auto& [name, convert] : conversions) {
    // Every corpus in each round, so that a machine busy for a while slows
    // them alike; the best rate of each.
    std::vector<double> best(corpora.size(), 0);
    for (int round = 0; round < kRounds; ++round) {
      for (std::size_t i = 0; i < corpora.size(); ++i) {
        best[i] = std::max(best[i], OneRound(corpora[i].melodies, convert));
      }
    }
    std::printf("  %s, ns por nota:", name);
    double cheapest = 1e9;
    double dearest = 0;
    for (std::size_t i = 0; i < corpora.size(); ++i) {
      const double cost = 1 / best[i] / corpora[i].notes;
      cheapest = std::min(cheapest, cost);
      dearest = std::max(dearest, cost);
      if (corpora[i].notes == 20) std::printf("\n    separador \"%s\":", corpora[i].separator);
      std::printf("  %d notas %.0f", corpora[i].notes, cost * 1e9);
    }
    std::printf("\n");
    PrintRatio("mayor/menor", dearest / cheapest, Goal::AtMost, 1.5);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const char* dumpPath = argc == 3 && std::string(argv[1]) == "--volcar-midi" ? argv[2] : nullptr;
  PinToOneCore();
  const Corpus corpus = tv::bench::GenerateMelodyCorpus();
  CheckMidiBytes(corpus, dumpPath);
  const Corpus gammuTexts = WithLineEnds(corpus);
  std::printf("libgammu lee cada melodía de la memoria (fopen64 de un nombre reservado abre un "
              "fmemopen sobre el texto ya preparado, sin llamadas al sistema) y escribe en un flujo "
              "en memoria\n");
  MidiSideBySide(corpus, gammuTexts);
  ComposerSideBySide(corpus, gammuTexts);
  EveryRow(corpus);
  CostPerNote();
  return 0;
}
