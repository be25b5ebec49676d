// catalogue_bench_seed DATABASE COUNT PATHS_FOLDER
// Stores COUNT generated melodies with Spanish titles in DATABASE (an SQLite
// file or a postgresql:// address) and writes
// PATHS_FOLDER/busquedas.txt (search requests) and PATHS_FOLDER/melodias.txt
// (melody requests), one request path a line, for the load generator.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "catalogue/percent_encoding.h"
#include "corpus/melody_corpus.h"
#include "search_text.h"
#include "store_opener.h"
#include "upload_rules.h"

namespace {

const std::vector<std::string> kWords = {
    "canción", "río",     "mañana",  "corazón", "sol",      "luna",     "fiesta",  "baile",    "niño",
    "amor",    "campana", "noche",   "día",     "mar",      "camión",   "jardín",  "pájaro",   "tren",
    "estrella", "invierno", "verano", "otoño",  "montaña",  "ciudad",   "guitarra", "tambor",  "flauta",
    "piano",   "violín",  "marcha",  "vals",    "himno",    "danza",    "alegría", "tristeza", "viento",
    "lluvia",  "nieve",   "fuego",   "agua",    "tierra",   "cielo",    "pequeño", "grande",   "azul",
    "verde",   "rojo",    "dorado",  "lejano",  "nuevo",    "viejo",    "feliz",   "dulce",    "última",
    "primera", "canto",   "sueño",   "camino",  "puerta",   "ventana",
};

constexpr std::size_t kRequestPaths = 1000;

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "Uso: catalogue_bench_seed BASE_DE_DATOS CANTIDAD CARPETA\n";
    return 2;
  }
  const std::filesystem::path folder = argv[3];
  const auto count = static_cast<std::size_t>(std::stoul(argv[2]));
  std::mt19937 random(906);
  auto word = [&random] { return kWords[std::uniform_int_distribution<std::size_t>(0, kWords.size() - 1)(random)]; };

  std::vector<tv::server::StoredMelody> melodies;
  std::vector<std::string> corpus = tv::bench::GenerateMelodyCorpus(count);
  for (std::size_t i = 0; i < corpus.size(); ++i) {
    const std::string& generated = corpus[i];
    const std::string title = word() + " " + word() + " " + word() + " " + std::to_string(i);
    const std::string text = title + generated.substr(generated.find(':'));
    const std::string file_name = "tono_" + std::to_string(i) + "." + std::to_string(text.size());
    auto check = tv::server::CheckUpload(file_name, text);
    if (auto* melody = std::get_if<tv::server::StoredMelody>(&check)) {
      melodies.push_back(std::move(*melody));
    }
  }
  const std::unique_ptr<tv::server::MelodyStore> store = tv::server::OpenerFor(argv[1])();
  const std::size_t added = store->AddAll(melodies);

  std::ofstream searches(folder / "busquedas.txt");
  std::ofstream tunes(folder / "melodias.txt");
  std::uniform_int_distribution<std::size_t> any_melody(0, melodies.size() - 1);
  for (std::size_t i = 0; i < kRequestPaths; ++i) {
    // Half one word, half two; a third typed without accents.
    std::string query = word();
    if (i % 2 == 1) {
      query += " " + word();
    }
    if (i % 3 == 0) {
      query = tv::server::FoldForSearch(query);
    }
    searches << "/listatonos.php?cadenadebusqueda=" << tv::PercentEncode(query) << "\n";
    tunes << "/tonos/" << tv::PercentEncode(melodies[any_melody(random)].file_name) << "\n";
  }
  std::cout << added << " melodías en " << argv[1] << "\n";
  return 0;
}
