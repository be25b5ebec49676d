// catalogue_bench_seed DATABASE COUNT PATHS_FOLDER
// Stores COUNT generated melodies with Spanish titles in DATABASE (an SQLite file or a
// postgresql:// address) and writes,
// one request path a line, for the load generator: PATHS_FOLDER/comun.txt
// (one common word), rara.txt (a word in a title or two), dos.txt (two common
// words), azar.txt (the random list) and melodia.txt (one melody each).

#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "bench_catalogue.h"
#include "catalogue/percent_encoding.h"
#include "search_text.h"
#include "store_opener.h"

namespace {

// Lines written to each of the two request files, whatever COUNT is.
constexpr std::size_t kRequestPaths = 1000;

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "Uso: catalogue_bench_seed BASE_DE_DATOS CANTIDAD CARPETA\n";
    return 2;
  }
  const std::filesystem::path folder = argv[3];
  const auto count = static_cast<std::size_t>(std::stoul(argv[2]));
  const std::vector<std::string>& words = tv::bench::BenchTitleWords();
  std::mt19937 random(907);
  auto word = [&] { return words[std::uniform_int_distribution<std::size_t>(0, words.size() - 1)(random)]; };

  const std::vector<tv::StoredMelody> melodies = tv::bench::GenerateBenchCatalogue(count);
  const std::unique_ptr<tv::server::MelodyStore> store = tv::server::OpenerFor(argv[1])();
  const std::size_t added = store->AddAll(melodies);

  std::ofstream common(folder / "comun.txt");
  std::ofstream rare(folder / "rara.txt");
  std::ofstream two(folder / "dos.txt");
  std::ofstream tunes(folder / "melodia.txt");
  std::ofstream(folder / "azar.txt") << "/azar.php\n";
  auto search = [](const std::string& query) {
    return "/listatonos.php?cadenadebusqueda=" + tv::PercentEncode(query) + "\n";
  };
  std::uniform_int_distribution<std::size_t> any_melody(0, melodies.size() - 1);
  // Every number has as many digits as the largest, so it stands inside few titles.
  std::uniform_int_distribution<std::size_t> long_number(melodies.size() / 10, melodies.size() - 1);
  for (std::size_t i = 0; i < kRequestPaths; ++i) {
    // A third typed without accents, as users do.
    auto typed = [i](const std::string& query) { return i % 3 == 0 ? tv::server::FoldForSearch(query) : query; };
    common << search(typed(word()));
    rare << search(std::to_string(long_number(random)));
    two << search(typed(word() + " " + word()));
    tunes << "/tonos/" << tv::PercentEncode(melodies[any_melody(random)].file_name) << "\n";
  }
  std::cout << added << " melodías en " << argv[1] << "\n";
  return 0;
}
