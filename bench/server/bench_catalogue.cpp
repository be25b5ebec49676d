#include "bench_catalogue.h"

#include <variant>

#include "corpus/melody_corpus.h"

namespace tv::bench {

const std::vector<std::string>& BenchTitleWords() {
  static const std::vector<std::string> words = {
      "canción", "río",     "mañana",  "corazón", "sol",      "luna",     "fiesta",  "baile",    "niño",
      "amor",    "campana", "noche",   "día",     "mar",      "camión",   "jardín",  "pájaro",   "tren",
      "estrella", "invierno", "verano", "otoño",  "montaña",  "ciudad",   "guitarra", "tambor",  "flauta",
      "piano",   "violín",  "marcha",  "vals",    "himno",    "danza",    "alegría", "tristeza", "viento",
      "lluvia",  "nieve",   "fuego",   "agua",    "tierra",   "cielo",    "pequeño", "grande",   "azul",
      "verde",   "rojo",    "dorado",  "lejano",  "nuevo",    "viejo",    "feliz",   "dulce",    "última",
      "primera", "canto",   "sueño",   "camino",  "puerta",   "ventana",
  };
  return words;
}

std::vector<StoredMelody> GenerateBenchCatalogue(std::size_t count) {
  const auto& words = BenchTitleWords();
  std::mt19937 random(906);
  auto word = [&] { return words[std::uniform_int_distribution<std::size_t>(0, words.size() - 1)(random)]; };
  std::vector<StoredMelody> melodies;
  const std::vector<std::string> corpus = GenerateMelodyCorpus(count);
  for (std::size_t i = 0; i < corpus.size(); ++i) {
    const std::string& generated = corpus[i];
    const std::string title = word() + " " + word() + " " + word() + " " + std::to_string(i);
    const std::string text = title + generated.substr(generated.find(':'));
    const std::string file_name = "tono_" + std::to_string(i) + "." + std::to_string(text.size());
    auto check = CheckUploadRules(file_name, text);
    if (auto* melody = std::get_if<StoredMelody>(&check)) {
      melodies.push_back(std::move(*melody));
    }
  }
  return melodies;
}

}  // namespace tv::bench
