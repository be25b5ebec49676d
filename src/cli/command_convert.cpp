#include <optional>

#include "cli/commands.h"
#include "core/melody_file.h"
#include "core/melody_file.h"

namespace tv {
namespace {

struct ConvertOptions {
  std::optional<std::string> model;
  std::optional<int> baseOctave;
  std::string out;
  std::optional<std::string> text;
  std::optional<std::string> file;
  std::optional<std::string> entry;
  long number = 0;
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

void RunConvert(CliContext& context, const ConvertOptions& options) {
  Application& app = context.App();
  if (options.model) app.SetSelectedModel(*options.model);
  context.SaveAnswer().SetAnswer(options.out);
  ConversionView view;
  ConversionOutcome outcome;
  if (options.entry) {
    outcome = app.ConvertEntry(*options.entry, options.number, view, options.baseOctave);
  } else {
    std::optional<std::string> melody =
        options.file ? ReadMelodyFile(*options.file, app.dialogs()) : options.text;
    if (!melody) {
      context.Answer({{"caption", nullptr}}, "");
      context.exitCode = kExitFailed;
      return;
    }
    outcome = app.ConvertText(RepertoireTitle(*melody), *melody, view, options.baseOctave);
  }
  context.exitCode = ExitCodeOf(outcome);
  context.Answer({{"caption", view.caption},
                  {"result", view.result},
                  {"instructions", view.instructions},
                  {"tempo", view.tempo}},
                 view.result);
}

}  // namespace

void AddConvertCommand(CLI::App& cli, CliContext& context) {
  CLI::App* command = cli.add_subcommand(
      "convert", "Convierte una melodía para el modelo elegido, como «Visualizar melodía»");
  auto options = std::make_shared<ConvertOptions>();
  command->add_option("--model", options->model, "Modelo o formato (por omisión, el guardado)");
  command->add_option("--base-octave", options->baseOctave,
                      "Octava más baja de la ventana, en lugar de la calculada");
  command->add_option("--out", options->out, "Fichero que se graba (formatos KWS y MIDI)");
  auto* text = command->add_option("--text", options->text, "Melodía en RTTTL");
  auto* file = command->add_option("--file", options->file, "Fichero de melodía (primera línea)");
  auto* entry = command->add_option("--entry", options->entry, "Entrada del repertorio");
  auto* number = command->add_option("--number", options->number, "Número de la entrada");
  text->excludes(file)->excludes(entry);
  file->excludes(entry);
  entry->needs(number);
  number->needs(entry);
  command->callback([&context, command, options] {
    if (command->count("--text") + command->count("--file") + command->count("--entry") == 0) {
      throw CLI::RequiredError("--text, --file o --entry");
    }
    RunConvert(context, *options);
  });
}

}  // namespace tv
