/*
 * Converts one melody or several for the chosen model and prints the resulting view. RunConvert
 * sets the model and the save dialog's answer on the shared context first, then has each melody
 * converted by ConvertOne, directly or through ConvertFiles. ConvertOne gives back the view and
 * records failure in the context's exit code, which RunConvert reads before it saves the shown
 * text and answers.
 */
#include <unistd.h>

#include <algorithm>
#include <iostream>
#include <optional>

#include "cli/commands.h"
#include "cli/melody_source.h"
#include "cli/model_choice.h"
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

// A cancelled conversion counts as done, like a finished one; each other outcome is a failure.
int ExitCodeOf(ConversionOutcome outcome) {
  switch (outcome) {
    case ConversionOutcome::Converted:
    case ConversionOutcome::Cancelled:
      return kExitDone;
    default:
      return kExitFailed;
  }
}

nlohmann::json ViewJson(const ConversionView& view) {
  return {{"caption", view.caption},
          {"result", view.result},
          {"instructions", view.instructions},
          {"tempo", view.tempo}};
}

// --out for a row that shows a text: the text goes to that file too. False
// when it could not be written (the user was told).
bool SaveShownText(Application& app, const std::string& out, const std::string& text,
                   nlohmann::json& answer) {
  // The path depends on the row of the selected model; no row, or a row that SavedTextPath gives
  // no path for, leaves nothing to write and counts as success.
  const FormatRow* row = FindDispatchRow(app.SelectedModel());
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

// Converts one melody text or entry; nothing when its file could not be read.
std::optional<ConversionView> ConvertOne(CliContext& context, const ConvertOptions& options,
                                         const std::optional<std::string>& file) {
  Application& app = context.App();
  ConversionView view;
  ConversionOutcome outcome;
  if (options.melody.entry) {
    // The dispatcher reads the entry's file itself, as the list's button does.
    outcome = app.ConvertEntry(*options.melody.entry, options.melody.number, view, options.baseOctave);
  } else {
    // A file wins over a text: the text is used only when no file was passed in.
    std::optional<std::string> melody =
        file ? ReadMelodySource(*file, app.dialogs()) : options.melody.text;
    if (!melody) {
      context.exitCode = kExitFailed;
      return std::nullopt;
    }
    outcome = app.ConvertText(RepertoireTitle(*melody), *melody, view, options.baseOctave);
  }
  if (outcome == ConversionOutcome::NoModel) ReportNoModel(app.SelectedModel());
  // Keeps the worst status over several files: after a failure (1), a later success (0) leaves it
  // at 1.
  context.exitCode = std::max(context.exitCode, ExitCodeOf(outcome));
  return view;
}

// Several files: one result each, under its name, and a progress line for
// someone watching.
void ConvertFiles(CliContext& context, const ConvertOptions& options,
                  const std::vector<std::string>& files) {
  // An empty folder is a failure, yet with --json it still answers, with an empty files array.
  if (files.empty()) {
    std::cerr << "tonoverbena-cli: no hay ninguna melodía en la carpeta\n";
    context.exitCode = kExitFailed;
  }
  bool watched = isatty(STDERR_FILENO) == 1;
  nlohmann::json results = nlohmann::json::array();
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (watched && !context.json) {
      std::cerr << "Convirtiendo " << i + 1 << " de " << files.size() << ": " << files[i] << "\n";
    }
    // The boxes pile up over the whole run, so the count before a conversion marks where its own
    // begin: with 3 shown so far, this file's start at index 3.
    std::size_t shownBefore = context.ConsoleBoxes().Shown().size();
    std::optional<ConversionView> view = ConvertOne(context, options, files[i]);
    // A file that could not be read keeps its place in the results, with a null caption, and the
    // loop goes on.
    nlohmann::json result = view ? ViewJson(*view) : nlohmann::json{{"caption", nullptr}};
    result["file"] = files[i];
    result["dialogs"] = context.ConsoleBoxes().ToJson(shownBefore);
    results.push_back(result);
    if (!context.json) std::cout << "==> " << files[i] << " <==\n" << (view ? view->result : "") << "\n";
  }
  if (context.json) context.Answer({{"files", results}}, "");
}

void RunConvert(CliContext& context, const ConvertOptions& options) {
  Application& app = context.App();
  if (options.model) {
    std::optional<std::string> model = ChooseModel(*options.model);
    if (!model) {
      context.exitCode = kExitFailed;
      context.Answer({{"caption", nullptr}}, "");
      return;
    }
    app.SetSelectedModel(*model);
  }
  // Has to precede the conversion, because a format that is saved as a file asks the save dialog
  // while converting.
  context.SaveAnswer().SetAnswer(options.out);
  std::vector<std::string> files = ExpandMelodyFiles(options.melody.files);
  const std::vector<std::string>& named = options.melody.files;
  // The plain answer is for exactly one file given by its own name. A folder with a single melody
  // expands to a different name, so it still gets the results form, as do two files named one by
  // one.
  if (!named.empty() && (files.size() != 1 || files.front() != named.front())) {
    ConvertFiles(context, options, files);
    return;
  }
  std::optional<std::string> file;
  if (!files.empty()) file = files.front();
  std::optional<ConversionView> view = ConvertOne(context, options, file);
  if (!view) {
    context.Answer({{"caption", nullptr}}, "");
    return;
  }
  nlohmann::json answer = ViewJson(*view);
  // The text is saved only while the status is still kExitDone. A failed save turns the status
  // into a failure, although the converted result is still answered.
  if (context.exitCode == kExitDone && !options.out.empty() &&
      !SaveShownText(app, options.out, view->result, answer)) {
    context.exitCode = kExitFailed;
  }
  context.Answer(answer, view->result);
}

}  // namespace

void AddConvertCommand(CLI::App& cli, CliContext& context) {
  CLI::App* command = cli.add_subcommand(
      "convert", "Convierte una melodía para el modelo elegido, como «Visualizar melodía»");
  auto options = std::make_shared<ConvertOptions>();
  command->add_option("--model", options->model,
                      "Modelo o formato (por omisión, el guardado): el texto de una fila de "
                      "«models», un teléfono de ella (3310) o la marca y el modelo (Nokia 3310)");
  command->add_option("--base-octave", options->baseOctave,
                      "Octava más baja de la ventana, en lugar de la calculada");
  command->add_option("--out", options->out,
                      "Fichero que se graba: el de los formatos KWS, MIDI y OTT, o el texto "
                      "convertido (con la extensión .imy, .mdy o .txt si le falta)");
  AddMelodySourceOptions(*command, options->melody, true);
  command->callback([&context, command, options] {
    RequireMelodySource(*command);
    RunConvert(context, *options);
  });
}

}  // namespace tv
