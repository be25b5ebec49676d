// The repertoire list built from a melody folder of 10,000 files, as entering
// the repertoire view builds it.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "catalogue/repertoire_list.h"

namespace {
namespace fs = std::filesystem;

constexpr int kMelodyFiles = 10000;

// A program folder whose "melodias" holds that many melodies, half of them
// with a title that differs from the file name.
class RepertoireFolder {
 public:
  RepertoireFolder() {
    std::string pattern = (fs::temp_directory_path() / "tv-repertoire-bench-XXXXXX").string();
    folder_ = mkdtemp(pattern.data());
    fs::create_directories(fs::path(folder_) / "melodias");
    for (int i = 0; i < kMelodyFiles; ++i) {
      std::string name = "melodia" + std::to_string(i);
      std::string title = i % 2 == 0 ? name : "Tono " + std::to_string(i);
      std::string text = title + ":d=4,o=5,b=125:8cnez6vrn6,8d,e,f,g,a,b,c6\r\n";
      std::ofstream(fs::path(folder_) / "melodias" / (name + "." + std::to_string(text.size())),
                    std::ios::binary)
          << text;
    }
  }
  ~RepertoireFolder() { fs::remove_all(folder_); }
  const std::string& Path() const { return folder_; }

 private:
  std::string folder_;
};

void BM_BuildRepertoireList(benchmark::State& state) {
  static RepertoireFolder folder;
  for (auto _ : state) {
    tv::MelodyList list = tv::BuildRepertoireList(folder.Path());
    if (list.size() != kMelodyFiles) state.SkipWithError("not every melody was listed");
    benchmark::DoNotOptimize(list);
  }
  state.SetItemsProcessed(state.iterations() * kMelodyFiles);
}
BENCHMARK(BM_BuildRepertoireList)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
