/*
 * Registers two subcommands: one prints the table of phone models, the other shows the selected
 * model or stores a new one.
 */
#include "cli/commands.h"
#include "core/text_split.h"
#include "formats/phone_models.h"

namespace tv {

void AddModelsCommand(CLI::App& cli, CliContext& context) {
  CLI::App* command = cli.add_subcommand("models", "Lista los modelos: marca, modelo y código");
  command->callback([&context] {
    nlohmann::json rows = nlohmann::json::array();
    std::string text;
    for (const std::string& row : BuildPhoneModelTable()) {
      if (row.empty()) continue;
      // A row must have at least three fields: "A^B^C" gives "A", "B" and "C", and the indexing
      // below does not check the count.
      std::vector<std::string> fields = SplitText('^', row);
      rows.push_back({{"brand", fields[0]}, {"model", fields[1]}, {"code", fields[2]}});
      if (!text.empty()) text += "\n";
      text += fields[0] + "\t" + fields[1] + "\t" + fields[2];
    }
    context.Answer({{"models", rows}}, text);
  });
}

void AddModelCommand(CLI::App& cli, CliContext& context) {
  CLI::App* command =
      cli.add_subcommand("model", "Muestra el modelo guardado; con TEXTO, lo guarda");
  auto text = std::make_shared<std::string>();
  command->add_option("TEXTO", *text, "Modelo o formato, tal como aparece en la lista de modelos");
  command->callback([&context, command, text] {
    // Counting the option tells an absent text from an empty one. Storing comes first, so the
    // model read next is the one selected afterwards.
    if (command->count("TEXTO") > 0) context.App().StoreSelectedModel(*text);
    const std::string& model = context.App().SelectedModel();
    context.Answer({{"model", model}}, model);
  });
}

}  // namespace tv
