#include "cli/model_choice.h"

#include <iostream>

#include "formats/model_name.h"

namespace tv {

std::optional<std::string> ChooseModel(const std::string& typed) {
  ModelNameMatch match = MatchModelName(typed);
  if (match.model) return match.model;
  std::cerr << "tonoverbena-cli: el modelo «" << typed << "» "
            << (match.ambiguous ? "puede ser cualquiera de estos; escribe uno de ellos entero:"
                                : "no está en la lista de modelos; los más parecidos son:")
            << "\n";
  for (const PhoneModel& phone : match.closest) {
    std::cerr << "  " << phone.brand << "\t" << phone.model << "\n";
  }
  return std::nullopt;
}

void ReportNoModel(const std::string& selectedModel) {
  if (selectedModel.empty()) {
    std::cerr << "tonoverbena-cli: no hay ningún modelo elegido; indica uno con --model o "
                 "guárdalo con «model TEXTO» (los modelos, con «models»)\n";
  } else {
    std::cerr << "tonoverbena-cli: el modelo guardado «" << selectedModel
              << "» no está en la lista de modelos; indica uno con --model o guarda otro con "
                 "«model TEXTO»\n";
  }
}

}  // namespace tv
