/*
 * Turns a melody in composer notation into RTTTL for the command line. The callback makes sure a
 * text or a file was given, and RunComposer loads the melody and passes it with name and tempo
 * through RunComposerSteps. The outcome is then spread over three places: a refusal goes to the
 * message boxes, the caption to standard error or the JSON object, and the RTTTL to the answer.
 */
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

#include "cli/commands.h"
#include "cli/melody_source.h"
#include "composer/composer_entry.h"
#include "core/melody_file.h"
#include "core/text_encoding.h"

namespace tv {
namespace {

struct ComposerOptions {
  std::string name;
  std::string tempo;
  std::optional<std::string> text;
  std::optional<std::string> file;
};

// A composer melody may run over several lines, as in the upload view's box.
std::optional<std::string> ReadWholeText(const std::string& path) {
  std::ifstream file;
  if (path != kStandardInput) {
    file.open(path, std::ios::binary);
    if (!file) return std::nullopt;
  }
  std::istream& in = path == kStandardInput ? std::cin : file;
  std::ostringstream contents;
  contents << in.rdbuf();
  // Empty input is no failure: it sets the fail bit of contents, not the bad bit of in, and gives
  // an empty melody.
  if (in.bad()) return std::nullopt;
  return ToUtf8(contents.str());
}

void RunComposer(CliContext& context, const ComposerOptions& options) {
  std::string melody;
  if (options.file) {
    std::optional<std::string> contents = ReadWholeText(*options.file);
    if (!contents) {
      ReportUnreadableMelodyFile(*options.file, context.ConsoleBoxes());
      context.Answer({{"rtttl", nullptr}, {"caption", ""}}, "");
      context.exitCode = kExitFailed;
      return;
    }
    melody = *contents;
  } else {
    // The callback has already made sure that text holds a value when file does not.
    melody = *options.text;
  }

  ComposerOutcome outcome = RunComposerSteps(options.name, options.tempo, melody);
  if (outcome.Refusal) {
    context.ConsoleBoxes().ShowMessage(*outcome.Refusal);
    // A refusal does not end the run: the caption and any RTTTL the steps left are still answered,
    // with a null rtttl when there is none.
    context.exitCode = kExitFailed;
  }
  // The warning label is no message box: without --json it goes to standard
  // error as a plain line, so that standard output holds only the melody.
  if (!context.json && !outcome.Caption.empty()) std::cerr << TerminalText(outcome.Caption) << "\n";
  nlohmann::json rtttl = nullptr;
  if (outcome.PendingRtttl) rtttl = *outcome.PendingRtttl;
  context.Answer({{"rtttl", rtttl}, {"caption", outcome.Caption}},
                 outcome.PendingRtttl.value_or(""));
}

}  // namespace

void AddComposerCommand(CLI::App& cli, CliContext& context) {
  CLI::App* command = cli.add_subcommand(
      "composer", "Lee una melodía en notación del compositor Nokia y da su RTTTL, como la "
                  "vista de subida antes de escuchar o subir");
  // CLI11 writes into these fields while parsing, after this function has returned, so the
  // callback shares their ownership.
  auto options = std::make_shared<ComposerOptions>();
  command->add_option("--name", options->name, "Nombre de la melodía")->required();
  command->add_option("--tempo", options->tempo, "Tempo (pulsaciones por minuto)")->required();
  auto* text = command->add_option("--text", options->text, "Melodía en notación del compositor");
  auto* file = command->add_option("--file", options->file, "Fichero con la melodía («-»: la entrada estándar)");
  text->excludes(file);
  command->callback([&context, command, options] {
    // The excludes call only forbids giving both; giving neither has to be caught here.
    if (command->count("--text") + command->count("--file") == 0) {
      throw CLI::RequiredError("--text o --file");
    }
    RunComposer(context, *options);
  });
}

}  // namespace tv
