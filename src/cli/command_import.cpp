/*
 * Brings old ring tone files into the repertoire, one after another, and answers with two lists.
 * Each file ends in imported or in refused, and a refusal does not stop the files after it.
 * Without --json, refusals and losses go to standard error, which leaves standard output to the
 * entry lines.
 */
#include <iostream>

#include "cli/commands.h"
#include "importers/repertoire_import.h"

namespace tv {
namespace {

struct ImportCommandOptions {
  std::vector<std::string> files;
  std::optional<int> track;
};

void RunImport(CliContext& context, const ImportCommandOptions& options) {
  Application& app = context.App();
  nlohmann::json imported = nlohmann::json::array();
  nlohmann::json refused = nlohmann::json::array();
  std::string lines;
  for (const std::string& file : options.files) {
    // The same track number is passed for each file; without --track it is empty.
    ImportResult result = ImportIntoRepertoire(file, app.ProgramFolder(), {options.track});
    if (!result.imported) {
      if (!context.json) std::cerr << result.message << "\n";
      refused.push_back({{"file", file}, {"message", result.message}});
      // One refused file makes the whole run fail, even when the others were imported.
      context.exitCode = kExitFailed;
      continue;
    }
    lines += result.entryText + "\t" + std::to_string(result.number) + "\n";
    if (!context.json) {
      for (const std::string& loss : result.losses) std::cerr << file << ": " << loss << "\n";
    }
    imported.push_back({{"file", file},
                        {"entry", result.entryText},
                        {"number", result.number},
                        {"rtttl", result.rtttl},
                        {"losses", result.losses}});
  }
  // Drops the last newline, as Answer adds one; with nothing imported there is none to drop.
  if (!lines.empty()) lines.pop_back();
  context.Answer({{"imported", imported}, {"refused", refused}}, lines);
}

}  // namespace

void AddImportCommand(CLI::App& cli, CliContext& context) {
  CLI::App* command = cli.add_subcommand(
      "import", "Importa al repertorio tonos antiguos: .ott, .mid, .imy y textos RTTTL o del "
                "compositor Nokia");
  auto options = std::make_shared<ImportCommandOptions>();
  command->add_option("files", options->files, "Ficheros que importar")->required();
  command->add_option("--track", options->track, "Pista de un fichero MIDI (desde 1)")
      ->check(CLI::PositiveNumber);
  command->callback([&context, options] { RunImport(context, *options); });
}

}  // namespace tv
