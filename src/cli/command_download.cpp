/*
 * Fetches one catalogue entry into the repertoire folder and reports whether it was stored. The
 * session has to outlive the download, which works over its connection. DownloadMelody is handed
 * the dialogs for its messages, so the text answer here is empty and only the JSON object carries
 * the result.
 */
#include "catalogue/download.h"
#include "cli/catalogue_session.h"
#include "cli/commands.h"
#include "core/melody_file.h"

namespace tv {
namespace {

struct DownloadOptions {
  std::string entry;
  std::int32_t number = 0;
};

void RunDownload(CliContext& context, const DownloadOptions& options) {
  Application& app = context.App();
  CatalogueSession session(context);
  ListEntry selected{options.entry, options.number};
  DownloadOutcome outcome =
      DownloadMelody(session.Connection(), selected, app.ProgramFolder(), app.dialogs());
  bool stored = outcome == DownloadOutcome::Stored;
  if (!stored) context.exitCode = kExitFailed;
  nlohmann::json file = nullptr;
  // The path is worked out again from the same entry and number, and only when stored; otherwise
  // file stays null.
  if (stored) file = MelodyFilePath(app.ProgramFolder(), options.entry, options.number);
  context.Answer({{"stored", stored}, {"file", file}}, "");
}

}  // namespace

void AddDownloadCommand(CLI::App& cli, CliContext& context) {
  CLI::App* command = cli.add_subcommand(
      "download", "Baja una melodía del catálogo al repertorio, como «Descargar melodía»");
  auto options = std::make_shared<DownloadOptions>();
  command->add_option("--entry", options->entry, "Entrada de la lista de búsqueda")->required();
  command->add_option("--number", options->number, "Número de la entrada")->required();
  command->callback([&context, options] { RunDownload(context, *options); });
}

}  // namespace tv
