#include <optional>

#include "cli/commands.h"
#include "cli/melody_source.h"
#include "core/atomic_file.h"
#include "core/melody_file.h"
#include "formats/saved_text.h"

namespace tv {
namespace {

struct ConvertOptions {
  std::optional<std::string> model;
  std::optional<int> baseOctave;
  std::string out;
  MelodySource melody;
};

int ExitCodeOf(ConversionOutcome outcome) {
  switch (outcome) {
    case ConversionOutcome::Converted:
    case ConversionOutcome::Cancelled:
      return kExitDone;
    default:
      return kExitFailed;
  }
}

// --out for a row that shows a text: the text goes to that file too. False
// when it could not be written (the user was told).
bool SaveShownText(Application& app, const std::string& out, const std::string& text,
                   nlohmann::json& answer) {
  const DispatchRow* row = FindDispatchRow(app.SelectedModel());
  std::optional<std::string> path = row != nullptr ? SavedTextPath(*row, out) : std::nullopt;
  if (!path) return true;
  if (!WriteFileAtomically(*path, text)) {
    app.dialogs().Show("No se ha podido grabar el fichero:\r\n" + *path, kProgramTitle,
                       DialogIcon::Exclamation);
    return false;
  }
  app.dialogs().Show("Melodía guardada en:\r\n" + *path, kProgramTitle, DialogIcon::Information);
  answer["saved"] = *path;
  return true;
}

void RunConvert(CliContext& context, const ConvertOptions& options) {
  Application& app = context.App();
  if (options.model) app.SetSelectedModel(*options.model);
  context.SaveAnswer().SetAnswer(options.out);
  ConversionView view;
  ConversionOutcome outcome;
  if (options.melody.entry) {
    // The dispatcher reads the entry's file itself, as the list's button does.
    outcome = app.ConvertEntry(*options.melody.entry, options.melody.number, view, options.baseOctave);
  } else {
    std::optional<std::string> melody = MelodyText(options.melody, app);
    if (!melody) {
      context.Answer({{"caption", nullptr}}, "");
      context.exitCode = kExitFailed;
      return;
    }
    outcome = app.ConvertText(RepertoireTitle(*melody), *melody, view, options.baseOctave);
  }
  context.exitCode = ExitCodeOf(outcome);
  nlohmann::json answer{{"caption", view.caption},
                        {"result", view.result},
                        {"instructions", view.instructions},
                        {"tempo", view.tempo}};
  if (outcome == ConversionOutcome::Converted && !options.out.empty() &&
      !SaveShownText(app, options.out, view.result, answer)) {
    context.exitCode = kExitFailed;
  }
  context.Answer(answer, view.result);
}

}  // namespace

void AddConvertCommand(CLI::App& cli, CliContext& context) {
  CLI::App* command = cli.add_subcommand(
      "convert", "Convierte una melodía para el modelo elegido, como «Visualizar melodía»");
  auto options = std::make_shared<ConvertOptions>();
  command->add_option("--model", options->model, "Modelo o formato (por omisión, el guardado)");
  command->add_option("--base-octave", options->baseOctave,
                      "Octava más baja de la ventana, en lugar de la calculada");
  command->add_option("--out", options->out, "Fichero que se graba: el de los formatos KWS y MIDI, o el texto convertido "
                      "(con la extensión .imy, .mdy o .txt si le falta)");
  AddMelodySourceOptions(*command, options->melody);
  command->callback([&context, command, options] {
    RequireMelodySource(*command);
    RunConvert(context, *options);
  });
}

}  // namespace tv
