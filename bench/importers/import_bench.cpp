// Import throughput over the generated corpus written as old ring-tone files:
// OTT side by side with libgammu (read the file, write RTTTL), and MIDI,
// iMelody and composer texts beside the time it takes only to read the files.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>

extern "C" {
#include <gammu.h>
}

#include "composer/composer_entry.h"
#include "core/rtttl_parser.h"
#include "corpus/melody_corpus.h"
#include "formats/imelody.h"
#include "formats/nokia_composer.h"
#include "formats/smart_messaging.h"
#include "importers/importer.h"
#include "midi/midi_file.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kFiles = 2000;

class NoDialogs : public tv::Dialogs {
 public:
  void ShowMessage(const tv::DialogMessage&) override {}
};

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Writes one file per corpus melody in the given format; the paths.
std::vector<std::string> WriteFiles(const fs::path& folder, const std::string& suffix,
                                    const std::function<std::string(tv::MelodyRecord&)>& encode) {
  // The size of this list also numbers the files, so the names stay consecutive when a melody is
  // skipped.
  std::vector<std::string> paths;
  for (const std::string& melody : tv::bench::GenerateMelodyCorpus(kFiles)) {
    tv::MelodyRecord record;
    tv::InitMelodyRecord(record, "");
    record.Rtttl = melody;
    std::string bytes = encode(record);
    // An encoder returns an empty string for a melody it can't write. No file is made for it, so a
    // format may end up with fewer than kFiles files.
    if (bytes.empty()) continue;
    std::string path = (folder / (std::to_string(paths.size()) + suffix)).string();
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // anything reads it.
    std::ofstream(path, std::ios::binary) << bytes;
    paths.push_back(path);
  }
  return paths;
}

// Goes over the whole list three times and counts each pass: 2,000 files in 1.5 s give 3 × 2,000 /
// 1.5 = 4,000 files per second. A failed import still counts in the rate, and a file that fails in
// every round adds 3 to the failures.
double FilesPerSecond(const std::vector<std::string>& paths,
                      const std::function<bool(const std::string&)>& import) {
  std::size_t failed = 0;
  auto start = std::chrono::steady_clock::now();
  for (int round = 0; round < 3; ++round) {
    for (const std::string& path : paths) failed += import(path) ? 0 : 1;
  }
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (failed > 0) std::printf("  (%zu ficheros fallidos)\n", failed);
  return 3.0 * static_cast<double>(paths.size()) / seconds;
}

// Reads the file inside the timed call, as Gammu below does, so both sides pay for the disk
// access.
bool Ours(const std::string& path, tv::ImportReader reader) {
  std::string bytes = ReadAll(path);
  return reader(bytes, "bench", {}).rtttl.has_value();
}

bool Gammu(const std::string& path) {
  GSM_Ringtone ringtone{};
  ringtone.Format = RING_NOTETONE;
  // The library takes the name as a mutable char*, so the path is copied into a buffer with its
  // own terminator.
  std::vector<char> name(path.begin(), path.end());
  name.push_back('\0');
  if (GSM_ReadRingtoneFile(name.data(), &ringtone) != ERR_NONE) return false;
  // Writing to the null device keeps the cost of producing the RTTTL text but not that of storing
  // it.
  FILE* sink = std::fopen("/dev/null", "w");
  bool saved = GSM_SaveRingtoneRttl(sink, &ringtone) == ERR_NONE;
  std::fclose(sink);
  return saved;
}

// The ratio is ours over peer, so above 1 means ours is faster: 30,000 against 10,000 files per
// second prints 3.00.
void Report(const char* what, double ours, double peer, const char* peerName) {
  std::printf("%-22s %10.0f ficheros/s   %-24s %10.0f ficheros/s   razón %.2f\n", what, ours,
              peerName, peer, ours / peer);
}

}  // namespace

int main() {
  // The process id keeps the folders of two simultaneous runs apart.
  fs::path folder = fs::temp_directory_path() / ("tv-import-bench-" + std::to_string(getpid()));
  fs::create_directories(folder);
  NoDialogs dialogs;

  // A failed parse and a failed encoding both become an empty string, which WriteFiles takes as a
  // melody to skip.
  std::vector<std::string> ott = WriteFiles(folder, ".ott", [](tv::MelodyRecord& record) {
    if (tv::ParseRtttl(record) != 0) return std::string();
    int moved = 0;
    return tv::EncodeOtt(record, moved).value_or("");
  });
  std::vector<std::string> midi = WriteFiles(folder, ".mid", [](tv::MelodyRecord& record) {
    if (tv::ParseRtttl(record) != 0) return std::string();
    return tv::MidiFileBytes(record).value_or("");
  });
  std::vector<std::string> imy = WriteFiles(folder, ".imy", [&dialogs](tv::MelodyRecord& record) {
    std::string messages;
    return tv::ConvertIMelody(record, messages, 4, dialogs);
  });
  std::vector<std::string> composer = WriteFiles(folder, ".txt", [&dialogs](tv::MelodyRecord& record) {
    std::string messages;
    return tv::ConvertNokiaComposer(record, messages, 4, dialogs);
  });

  // The baseline for formats measured without libgammu. It does the same file reading as Ours but
  // no import, so the nearer the ratio is to 1, the less the import adds to the reading.
  auto onlyRead = [](const std::string& path) { return !ReadAll(path).empty(); };
  // Both rates are worked out before Report prints, so any line about failed files appears above
  // its row.
  Report("OTT", FilesPerSecond(ott, [](const std::string& p) { return Ours(p, tv::ReadOttFile); }),
         FilesPerSecond(ott, Gammu), "libgammu");
  Report("MIDI", FilesPerSecond(midi, [](const std::string& p) { return Ours(p, tv::ReadMidiFile); }),
         FilesPerSecond(midi, onlyRead), "solo leer los ficheros");
  Report("iMelody", FilesPerSecond(imy, [](const std::string& p) { return Ours(p, tv::ReadIMelodyFile); }),
         FilesPerSecond(imy, onlyRead), "solo leer los ficheros");
  Report("compositor Nokia",
         FilesPerSecond(composer, [](const std::string& p) { return Ours(p, tv::ReadMelodyTextFile); }),
         FilesPerSecond(composer, onlyRead), "solo leer los ficheros");
  // Has to wait for the last measure, since every round opens the files again.
  fs::remove_all(folder);
  return 0;
}
