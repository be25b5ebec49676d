/*
 * Lists the phone models, and shows or stores the selected one. Both commands do their work in the
 * callback, after parsing, because the global options they depend on are known only then. The
 * model command reads the selection back from the application after storing it, so showing and
 * storing end in the same answer.
 */
#include <iostream>

#include "cli/commands.h"
#include "cli/model_choice.h"
#include "formats/format_registry.h"

namespace tv {

void AddModelsCommand(CLI::App& cli, CliContext& context) {
  CLI::App* command = cli.add_subcommand("models", "Lista los modelos: marca, modelo y código");
  command->callback([&context] {
    nlohmann::json rows = nlohmann::json::array();
    std::string text;
    for (const PhoneModel& phone : ProgramFormats().Phones()) {
      rows.push_back({{"brand", phone.brand}, {"model", phone.model}, {"code", phone.code}});
      // The separator goes before each row but the first, so no newline trails.
      if (!text.empty()) text += "\n";
      text += phone.brand + "\t" + phone.model + "\t" + phone.code;
    }
    context.Answer({{"models", rows}}, text);
  });
}

void AddModelCommand(CLI::App& cli, CliContext& context) {
  CLI::App* command =
      cli.add_subcommand("model", "Muestra el modelo guardado; con TEXTO, lo guarda");
  auto text = std::make_shared<std::string>();
  command->add_option("TEXTO", *text, "Modelo o formato: el texto de una fila de «models», un teléfono de ella (3310) o la "
                      "marca y el modelo (Nokia 3310)");
  command->callback([&context, command, text] {
    if (command->count("TEXTO") > 0) {
      std::optional<std::string> model = ChooseModel(*text);
      // The store is tried only when a model was found; either failure leaves a null model in the
      // answer.
      if (!model || !context.App().StoreSelectedModel(*model)) {
        if (model) {
          std::cerr << "tonoverbena-cli: no se ha podido guardar el modelo en los ajustes: "
                    << DefaultSettingsPath() << "\n";
        }
        context.exitCode = kExitFailed;
        context.Answer({{"model", nullptr}}, "");
        return;
      }
    }
    const std::string& model = context.App().SelectedModel();
    context.Answer({{"model", model}}, model);
  });
}

}  // namespace tv
